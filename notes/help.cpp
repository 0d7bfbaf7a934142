/*
 * Runs the notes window and its language chooser. OpenHelp arms Timer1 and shows Help modally; the
 * tick runs Opening, which either asks for a language with LingoSelector or goes straight to the
 * page of the current game. The two windows talk only through settings(): HelpLanguage holds the
 * chosen language (below 0 until one is chosen), and LanguageChoice holds the chooser's answer (1
 * chosen, 2 cancelled). Every page change ends in DrawPage, which rebuilds the page area, the
 * flags, the Polish picture and the link from Page and HelpLanguage. The about link is followed on
 * Timer2, either into GuideWindow or out to the replaceable URL opener.
 */
#include "notes/help.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include "notes/about_config.h"
#include "notes/flags.h"
#include "notes/guide_window.h"
#include "notes/page_text.h"
#include "shell/kit/art.h"
#include "shell/forms.h"
#include "shell/message_box.h"
#include "shell/modal.h"
#include "shell/settings.h"
#include "shell/kit/ui.h"

namespace {

// Indexed by language 0..4 with no check, so MakeFlag must only be given a language in that range.
const char* const kFlagNames[] = {"ComEnglish", "ComFrench", "ComGerman", "ComSpanish",
                                  "ComPolish"};

const char* const kGuideLinkText = "Brightwick user guide";
const char* const kWebPageFailed = "The web page\ncould not be opened.";

// QDesktopServices::openUrl returns false when the desktop cannot open the address, which
// OpenWebAddress turns into a message.
bool OpenWithDesktop(const QUrl& url) { return QDesktopServices::openUrl(url); }

// A function-local static, so the opener exists on first use and SetUrlOpener replaces it for the
// whole program until it is reset.
UrlOpener& urlOpener() {
  static UrlOpener opener = &OpenWithDesktop;
  return opener;
}

// Read once from the build's kAboutUrl and trimmed; SetAboutAddress overwrites it, also trimmed.
QString& aboutAddress() {
  static QString address = QString::fromUtf8(notes::kAboutUrl).trimmed();
  return address;
}

// A flag button: the flag fills the face; its accessible name is the language's name.
QPushButton* MakeFlag(QWidget* parent, int language, int x, int y, int w, int h) {
  // The icon is 6 px smaller than the button each way, which leaves a 3 px face around it; for
  // example, a 72×48 flag gets a 66×42 picture.
  auto* b = new QPushButton(parent);
  b->setObjectName(kFlagNames[language]);
  b->setAccessibleName(LanguageNames()[static_cast<std::size_t>(language)]);
  b->setToolTip(b->accessibleName());
  b->setGeometry(x, y, w, h);
  b->setIcon(QIcon(notes::FlagPixmap(language, QSize(w - 6, h - 6))));
  b->setIconSize(QSize(w - 6, h - 6));
  b->setAutoDefault(true);  // Enter on a focused flag chooses it, as Space does
  return b;
}

ClickLabel* MakeCaption(QWidget* parent, int language, int x, int y, int w, int h) {
  // A ClickLabel, so the chooser can connect its clicked signal to Choose; the notes window only
  // shows it.
  auto* l = new ClickLabel(LanguageNames()[static_cast<std::size_t>(language)], parent);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->setGeometry(x, y, w, h);
  l->setAccessibleName(l->text());
  return l;
}

// Shows the hourglass for the length of a language change.
struct Hourglass {
  // Pushes the wait cursor on construction and pops it on destruction, so every exit from the
  // enclosing scope restores the cursor.
  Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The order must match kFlagNames and the caption tables, because every one of them is indexed by
// the same language number.
const std::array<QString, 5>& LanguageNames() {
  static const std::array<QString, 5> names = {"English", QString::fromUtf8("Français"),
                                               "Deutsch", QString::fromUtf8("Español"),
                                               "Polski"};
  return names;
}

void SetUrlOpener(UrlOpener opener) {
  // An empty std::function tests false, so SetUrlOpener({}) puts the desktop opener back; the test
  // fixture's destructor relies on this.
  urlOpener() = opener ? std::move(opener) : UrlOpener(&OpenWithDesktop);
}

QString AboutAddress() { return aboutAddress(); }

void SetAboutAddress(const QString& address) { aboutAddress() = address.trimmed(); }

bool IsWebAddress(const QUrl& url) {
  return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
         !url.host().isEmpty();
}

QUrl AboutUrl() {
  // StrictMode leaves a malformed address invalid, so it falls back to the guide, as an empty
  // address does. AppDir must end with a separator because "doc/index.html" is appended directly;
  // "/opt/brightwick/" gives "/opt/brightwick/doc/index.html".
  const QUrl configured(AboutAddress(), QUrl::StrictMode);
  if (IsWebAddress(configured)) return configured;
  return QUrl::fromLocalFile(QString::fromStdString(settings().AppDir) + "doc/index.html");
}

void OpenWebAddress(QWidget* over, const QUrl& url) {
  // Goes through whatever opener is current; the message appears only when it returns false.
  if (!urlOpener()(url)) ShowMessage(over, kWebPageFailed);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  // Fires only for a left-button release inside the label, so pressing and then dragging off
  // before releasing does not count.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

PageArea::PageArea(QWidget* parent) : QLabel(parent) {
  setObjectName("Picture1");
  PaintBackground(this, 0x00FFFFFF);
  setFont(notes::PageFont());
}

// m_lines alone drives the painting; the QLabel text and the accessible name carry the same lines
// so screen readers can read them.
void PageArea::SetLines(const QStringList& lines) {
  m_lines = lines;
  setText(lines.join('\n'));  // what a screen reader reads
  setAccessibleName(lines.join('\n'));
  update();
}

// Replaces QLabel's painting entirely, so the text set in SetLines is never drawn twice.
void PageArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(Qt::black);
  notes::PaintLines(p, m_lines, font());
}

// ---- the notes screen ----

Help::Help()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Help");
  setWindowTitle("Brightwick");
  setAccessibleName("Brightwick");
  PaintBackground(this, LightGrey);
  setFont(VbFont("Comic Sans MS", 12));

  MenuBar = new QMenuBar(this);
  // Not native, so the bar stays at the top of this fixed-size window, where the geometry below
  // places it.
  MenuBar->setNativeMenuBar(false);
  mnuTopics = MenuBar->addMenu("Help Topics");
  mnuTopics->setObjectName("mnuTopics");
  struct Item {
    const char* caption;
    int page;
  };
  // A null caption marks a separator. Page -1 is the general page; page 0 has no item and is
  // reached only by Next.
  const Item items[] = {{"General", -1},        {nullptr, 0},
                        {"InTown", 1},          {"Through the Window", 2},
                        {"Stop, Thief!", 3},    {"At the Shops", 4},
                        {"Pongo", 5},           {"Meet the Family", 6},
                        {"At School", 7},       {"Three in a Row", 8},
                        {"UK Tour", 9},         {"Men at Work", 10},
                        {nullptr, 0},           {"Language", 11},
                        {"About Brightwick", 12}};
  for (const Item& item : items) {
    if (!item.caption) {
      mnuTopics->addSeparator();
      continue;
    }
    QAction* a = mnuTopics->addAction(item.caption);
    const int page = item.page;
    // The page is captured by value, so each action keeps its own number.
    connect(a, &QAction::triggered, this, [this, page] { ShowPage(page); });
    TopicItems.push_back(a);
  }
  const int menuHeight = MenuBar->sizeHint().height();
  MenuBar->setGeometry(0, 0, Px(7650), menuHeight);
  // The page area sits 5 px below the menu, and the extra 10 px gives it a 5 px border above and
  // below.
  setFixedSize(Px(7650), menuHeight + Px(5535) + 10);

  Picture1 = new PageArea(this);
  Picture1->setGeometry(5, menuHeight + 5, Px(7485), Px(5535));

  // A child of Picture1 that covers the text area, shown instead of the drawn lines on Polish
  // picture pages.
  Polish = new QLabel(Picture1);
  Polish->setObjectName("Polish");
  Polish->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(Polish, 0, 0, 7455, 4575);
  Polish->hide();

  ComBack = MakeButton(Picture1, "ComBack", "Back", Teal, 780, 4800, 1455, 615, 12);
  ComNext = MakeButton(Picture1, "ComNext", "Next", Teal, 3015, 4800, 1455, 615, 12);
  ComClose = MakeButton(Picture1, "ComClose", "Close", Teal, 5250, 4800, 1455, 615, 12);
  connect(ComBack, &QPushButton::clicked, this, [this] { BackClicked(); });
  connect(ComNext, &QPushButton::clicked, this, [this] { NextClicked(); });
  connect(ComClose, &QPushButton::clicked, this, [this] { CloseClicked(); });

  LanguageBox = new QWidget(Picture1);
  LanguageBox->setObjectName("LanguageBox");
  PaintBackground(LanguageBox, 0x00FFFFFF);
  LanguageBox->setGeometry(29, 124, 440, 80);
  // Five columns, each 88 px wide (5 × 88 = 440, the box width). The flag is inset by 8 px and the
  // caption spans the column; for i = 2 the column starts at 176 and the flag at 184.
  for (int i = 0; i < 5; ++i) {
    const int left = i * 88;
    Flags[static_cast<std::size_t>(i)] = MakeFlag(LanguageBox, i, left + 8, 2, 72, 48);
    connect(Flags[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { FlagClicked(i); });
    QLabel* caption = MakeCaption(LanguageBox, i, left, 54, 88, 24);
    caption->setObjectName(QString("LanguageLabel(%1)").arg(i));
    FlagCaptions[static_cast<std::size_t>(i)] = caption;
  }
  LanguageBox->hide();

  HyperLabel = new ClickLabel(Picture1);
  HyperLabel->setObjectName("HyperLabel");
  // Sets the text now; DrawPage calls ShowLinkText again each time the about page is drawn.
  ShowLinkText();
  QFont linkFont = notes::PageFont();
  linkFont.setUnderline(true);
  HyperLabel->setFont(linkFont);
  HyperLabel->setStyleSheet("color: #0000FF;");
  HyperLabel->setCursor(Qt::PointingHandCursor);
  {
    const QFontMetrics fm(notes::PageFont());
    // The label sits one blank line below the about lines: kTextTop plus (line count + 1) line
    // spacings. It is indented by the width of two spaces.
    const int top = notes::kTextTop + (notes::AboutLines().size() + 1) * fm.lineSpacing();
    const int left = notes::kTextLeft + fm.horizontalAdvance("  ");
    HyperLabel->setGeometry(left, top, Picture1->width() - left - 8, fm.height() + 4);
  }
  connect(HyperLabel, &ClickLabel::clicked, this, [this] { LinkClicked(); });
  HyperLabel->hide();

  // Timer1 runs Opening once per OpenHelp, and Timer2 runs OpenLink once per link click; each
  // handler disables its own timer.
  Timer1.onTick([this] { Opening(); });
  Timer2.onTick([this] { OpenLink(); });
  setTabOrder(ComBack, ComNext);
  setTabOrder(ComNext, ComClose);
}

void Help::LocaliseButtons() {
  struct Captions {
    const char* back;
    const char* next;
    const char* close;
  };
  // Indexed by HelpLanguage. The Polish Next caption is empty because that button shows a picture
  // instead.
  static const Captions table[] = {{"Back", "Next", "Close"},
                                   {"Précédent", "Suivant", "Fermer"},
                                   {"Zurück", "Weiter", "Schließen"},
                                   {"Atrás", "Siguiente", "Fin"},
                                   {"Poprzedni", "", "Zamknij"}};
  const int language = settings().HelpLanguage;
  // With no language chosen yet (-1), the captions stay as they are.
  if (language < 0 || language > 4) return;
  const Captions& c = table[language];
  ComBack->setText(QString::fromUtf8(c.back));
  ComBack->setAccessibleName(ComBack->text());
  ComClose->setText(QString::fromUtf8(c.close));
  ComClose->setAccessibleName(ComClose->text());
  ComNext->setText(QString::fromUtf8(c.next));
  if (language == notes::Polish) {
    // The Polish Next is a picture: an arrow with "Dalej". Without the file it stays empty.
    const QPixmap picture = LoadPicture(settings().PictureDir + "Polish12.gif", devicePixelRatioF());
    ComNext->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    ComNext->setIconSize(picture.isNull() ? QSize() : picture.size().boundedTo(QSize(Px(1455) - 6, Px(615) - 6)));
    ComNext->setAccessibleName("Dalej");
  } else {
    ComNext->setIcon(QIcon());
    ComNext->setAccessibleName(ComNext->text());
  }
}

void Help::DrawPage() {
  // Clamping keeps Page within kFirstPage..kLastPage even if a caller set it directly.
  Page = std::clamp(Page, notes::kFirstPage, notes::kLastPage);
  // Every overlay is cleared first, so the parts of the previous page never linger on the new one.
  Picture1->SetLines({});
  HyperLabel->hide();
  LanguageBox->hide();
  Polish->hide();

  ComBack->setEnabled(Page > notes::kFirstPage);
  ComNext->setEnabled(Page < notes::kLastPage);
  if (Page == notes::kAboutPage) {
    ShowLinkText();
    HyperLabel->show();
  }
  if (Page == notes::kLanguagePage) LanguageBox->show();

  const int language = settings().HelpLanguage;
  // Polish pages up to the language page are pictures named PolishN.gif (page -1 gives
  // "Polish-1.gif"); the about page stays text in every language.
  if (language == notes::Polish && Page <= notes::kLanguagePage) {
    const QString file = QString("Polish%1.gif").arg(Page);
    const QPixmap picture = LoadPicture(settings().PictureDir + file.toStdString(), devicePixelRatioF());
    if (picture.isNull())
      Polish->clear();
    else
      Polish->setPixmap(picture);
    // The text still goes to screen readers even though the page is a picture.
    Polish->setAccessibleName(notes::BuildPage(language, Page).join('\n'));
    Polish->show();
    // The picture is a later child of Picture1 and would otherwise cover the flags on the language
    // page.
    LanguageBox->raise();  // the flags stay usable over the picture
  } else {
    Picture1->SetLines(notes::BuildPage(language, Page));
  }
}

void Help::ShowPage(int page) {
  // An out-of-range page is ignored and Page keeps its value.
  if (page < notes::kFirstPage || page > notes::kLastPage) return;
  Page = page;
  DrawPage();
}

void Help::NextClicked() {
  if (Page >= notes::kLastPage) return;
  ++Page;
  DrawPage();
}

void Help::BackClicked() {
  if (Page <= notes::kFirstPage) return;
  --Page;
  DrawPage();
}

void Help::CloseClicked() { hide(); }

void Help::FlagClicked(int language) {
  if (language < 0 || language >= notes::kLanguages) return;
  settings().HelpLanguage = language;
  // Lives until the function returns, so the wait cursor covers both relocalising the buttons and
  // redrawing the page.
  Hourglass wait;
  LocaliseButtons();
  DrawPage();
}

void Help::LinkClicked() {
  // While Timer2 is armed, further clicks are ignored, so a double click opens the link only once.
  if (Timer2.enabled()) return;
  // The teal link and wait cursors show that the link is being followed; the style is not reset
  // here, only the cursors in OpenLink.
  HyperLabel->setStyleSheet(QString("color: %1;").arg(VbColour(0x008080).name()));
  setCursor(Qt::WaitCursor);
  HyperLabel->setCursor(Qt::WaitCursor);
  Timer2.setEnabled(true);
}

void Help::OpenLink() {
  // Disabled first, so the timer fires only once for each click.
  Timer2.setEnabled(false);
  unsetCursor();
  HyperLabel->setCursor(Qt::PointingHandCursor);
  // Only a web address goes to the desktop: the guide is shown here, so it needs no browser
  // and leaves no desktop helper running after the program ends.
  const QUrl url = AboutUrl();
  // A local file is the user guide, shown in GuideWindow; everything else goes to the opener.
  if (url.isLocalFile())
    OpenGuide(this, url.toLocalFile());
  else
    OpenWebAddress(this, url);
}

void Help::ShowLinkText() {
  const QUrl url = AboutUrl();
  // The local guide gets a fixed name, and a web address shows as itself.
  HyperLabel->setText(url.isLocalFile() ? QString(kGuideLinkText) : url.toString());
  HyperLabel->setAccessibleName(HyperLabel->text());
}

void Help::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    CloseClicked();
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

void Help::Opening() {
  Timer1.setEnabled(false);
  Settings& s = settings();
  // Reset at each opening, so AfterChooser reads only this opening's answer.
  s.LanguageChoice = 0;
  if (s.HelpLanguage < 0) {
    // The chooser is modal over the notes, and AfterChooser runs once it closes.
    ShowModal(&Form<LingoSelector>(), this, [this] { AfterChooser(); });
    return;
  }
  ShowFirstPage();
}

void Help::AfterChooser() {
  // Nothing to do if the notes were hidden while the chooser was up.
  if (!isVisible()) return;
  const Settings& s = settings();
  // A cancel, or still no language, hides the notes, which ends their modal showing and runs
  // OpenHelp's callback.
  if (s.LanguageChoice == 2 || s.HelpLanguage < 0) {
    hide();
    return;
  }
  ShowFirstPage();
}

void Help::ShowFirstPage() {
  const int game = settings().CurrentGame;
  // Games 1..10 open their own page; game 0 or any other value opens the general page -1.
  Page = game >= 1 && game <= 10 ? game : -1;
  // Both are enabled so Next can take the focus; DrawPage then sets them to match the page.
  ComBack->setEnabled(true);
  ComNext->setEnabled(true);
  ComNext->setFocus();
  DrawPage();
}

// ---- the language chooser ----

LingoSelector::LingoSelector() : DialogWindow("LingoSelector", "Language of the notes", 5490, 2205) {
  for (int i = 0; i < 5; ++i) {
    // Columns 1020 twips wide starting at 180; the caption starts 6 px left of the flag's column.
    const int left = Px(180) + i * Px(1020);
    Flags[static_cast<std::size_t>(i)] = MakeFlag(this, i, left + 4, Px(240), Px(900), Px(600));
    connect(Flags[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { Choose(i); });
    ClickLabel* label = MakeCaption(this, i, left - 6, Px(900), Px(1020), Px(330));
    label->setObjectName(QString("LanguageLabel(%1)").arg(i));
    connect(label, &ClickLabel::clicked, this, [this, i] { Choose(i); });
    LanguageLabel[static_cast<std::size_t>(i)] = label;
  }
  ComCancel = MakeButton(this, "ComCancel", "Cancel", Teal, 2017, 1500, 1455, 435, 12);
  connect(ComCancel, &QPushButton::clicked, this, [this] { CancelClicked(); });
}

void LingoSelector::Choose(int language) {
  if (language < 0 || language >= notes::kLanguages) return;
  Settings& s = settings();
  s.HelpLanguage = language;
  {
    Hourglass wait;
    // Localises the shared notes window's buttons before it is drawn.
    Form<Help>().LocaliseButtons();
  }
  // Must come before hide(), because hiding runs AfterChooser, which reads LanguageChoice.
  s.LanguageChoice = 1;  // before hiding: the notes go on as soon as the chooser hides
  hide();
}

void LingoSelector::CancelClicked() {
  // 2 means cancelled; AfterChooser then hides the notes too.
  settings().LanguageChoice = 2;
  hide();
}

bool LingoSelector::EscapePressed() {
  // Escape takes the same path as Cancel.
  CancelClicked();
  return true;
}

void OpenHelp(QWidget* owner, std::function<void()> then) {
  Help& help = Form<Help>();
  // Armed before showing, so Opening runs only after the window is up.
  help.Timer1.setEnabled(true);
  ShowModal(&help, owner, std::move(then));
}
