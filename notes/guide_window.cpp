#include "notes/guide_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "notes/help.h"
#include "shell/forms.h"
#include "shell/message_box.h"
#include "shell/modal.h"
#include "shell/kit/ui.h"

namespace {
const char* const kGuideTitle = "Brightwick user guide";
const char* const kGuideMissing = "The user guide\nwas not found.";

// The size of a picture of the page as its file has it; empty when it cannot be read.
QSize PictureSize(QTextDocument* doc, const QString& name) {
  const QVariant data = doc->resource(QTextDocument::ImageResource, QUrl(name));
  switch (data.typeId()) {
    case QMetaType::QImage: return data.value<QImage>().size();
    case QMetaType::QPixmap: return data.value<QPixmap>().size();
    default: return QImage::fromData(data.toByteArray()).size();
  }
}

// A browser scales the guide's screenshots down to the page with the page's style, which
// QTextBrowser does not read; without this they would stick out to the right.
void FitPictures(QTextBrowser* browser) {
  QTextDocument* doc = browser->document();
  struct Picture {
    int position, length;
    QTextImageFormat format;
  };
  std::vector<Picture> pictures;
  const QTextFrameFormat page = doc->rootFrame()->frameFormat();
  const qreal pageWidth = browser->viewport()->width() - page.leftMargin() -
                          page.rightMargin() - 2 * (page.padding() + page.border());
  for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat margins = block.blockFormat();
    const qreal room =
        pageWidth - margins.leftMargin() - margins.rightMargin() - margins.textIndent();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextImageFormat format = it.fragment().charFormat().toImageFormat();
      if (!format.isValid()) continue;
      const QSize natural = PictureSize(doc, format.name());
      if (natural.isEmpty() || room <= 0) continue;
      const qreal width = std::min<qreal>(natural.width(), room);
      if (format.width() == width) continue;
      format.setWidth(width);
      format.setHeight(natural.height() * width / natural.width());
      pictures.push_back({it.fragment().position(), it.fragment().length(), format});
    }
  }
  QTextCursor cursor(doc);
  for (const Picture& p : pictures) {
    cursor.setPosition(p.position);
    cursor.setPosition(p.position + p.length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(p.format);
  }
}

}  // namespace

GuideWindow::GuideWindow() : QWidget(nullptr, Qt::Window) {
  setObjectName("Guide");
  setWindowTitle(kGuideTitle);
  setAccessibleName(kGuideTitle);
  PaintBackground(this, LightGrey);
  resize(Px(10800), Px(8400));

  Browser = new QTextBrowser(this);
  Browser->setObjectName("Browser");
  Browser->setAccessibleName(kGuideTitle);
  // Links are ours to follow: a web address goes to the desktop, a page of the guide stays here.
  Browser->setOpenLinks(false);
  Browser->setUndoRedoEnabled(false);  // fitting the pictures is no edit to remember
  // The guide is longer than the window; a scroll bar that comes and goes would change the
  // page's width, and the pictures' with it, once more after each fitting.
  Browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Browser->viewport()->installEventFilter(this);  // the pictures follow the page's width
  connect(Browser, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { LinkClicked(url); });

  ComClose = MakeButton(this, "ComClose", "Close", Teal, 0, 0, 1455, 615, 12);
  ComClose->setFixedSize(Px(1455), Px(615));
  ComClose->setAutoDefault(true);
  connect(ComClose, &QPushButton::clicked, this, [this] { CloseClicked(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ComClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Browser);
  layout->addLayout(buttons);
}

bool GuideWindow::Load(const QString& file) {
  const QFileInfo info(file);
  if (!info.isFile() || !info.isReadable() || info.size() == 0) return false;
  const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
  // The same address again is only reloaded on request; the guide may have been rebuilt.
  if (Browser->source() == url)
    Browser->reload();
  else
    Browser->setSource(url, QTextDocument::HtmlResource);
  FitPictures(Browser);
  const QString title = Browser->documentTitle().trimmed();
  setWindowTitle(title.isEmpty() ? QString(kGuideTitle) : title);
  return true;
}

void GuideWindow::CloseClicked() { hide(); }

bool GuideWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == Browser->viewport() && e->type() == QEvent::Resize) FitPictures(Browser);
  return QWidget::eventFilter(watched, e);
}

void GuideWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    CloseClicked();
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

void GuideWindow::LinkClicked(const QUrl& url) {
  const QUrl target = Browser->source().resolved(url);
  if (IsWebAddress(target))
    OpenWebAddress(this, target);
  else if (target.isLocalFile()) {
    Browser->setSource(target);
    FitPictures(Browser);
  }
}

void OpenGuide(QWidget* over, const QString& file) {
  GuideWindow& guide = Form<GuideWindow>();
  if (!guide.Load(file)) {
    ShowMessage(over, kGuideMissing);
    return;
  }
  ShowModal(&guide, over);
  guide.Browser->setFocus();
}
