#include "shell/modal.h"

#include "shell/forms.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

namespace {

// Runs the continuation once, the first time its dialog hides.
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget* dialog, std::function<void()> then)
      : QObject(dialog), m_then(std::move(then)) {
    dialog->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::Hide || watched != parent()) return false;
    // Only a dialog that closed itself lets its caller go on: not one hidden together with
    // the window beneath it, nor one taken down with every window at the end of the run.
    if (FormsUnloading()) {
      watched->removeEventFilter(this);
      deleteLater();
      return false;
    }
    if (!static_cast<QWidget*>(watched)->isHidden()) return false;
    watched->removeEventFilter(this);
    auto then = std::move(m_then);
    deleteLater();
    if (then) then();
    return false;
  }

 private:
  std::function<void()> m_then;
};

}  // namespace

void CentreOver(QWidget* dialog, QWidget* over) {
  QRect area;
  if (over && over->window()->isVisible())
    area = over->window()->frameGeometry();
  else if (auto* screen = QGuiApplication::primaryScreen())
    area = screen->availableGeometry();
  else
    return;
  const QSize size = dialog->frameGeometry().size();
  dialog->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void ShowModal(QWidget* dialog, QWidget* over, std::function<void()> then) {
  QWidget* owner = over ? over->window() : nullptr;
  if (owner && owner != dialog && dialog->parentWidget() != owner) {
    const Qt::WindowFlags flags = dialog->windowFlags();
    dialog->setParent(owner, flags | Qt::Window);
  }
  dialog->setWindowModality(Qt::WindowModal);
  if (then) new HideWatcher(dialog, std::move(then));
  CentreOver(dialog, owner);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}
