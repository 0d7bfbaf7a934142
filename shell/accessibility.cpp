#include "shell/accessibility.h"

#include <QAccessibleWidget>

namespace {
constexpr char RoleProperty[] = "brightwickAccessibleRole";
constexpr char NotifierName[] = "DescriptionNotifier";

std::function<void(QWidget*)>& listener() {
  static std::function<void(QWidget*)> instance;
  return instance;
}

// The role is read when asked, so a class that refines its base's role (the message box is
// an alert among dialogs) needs no new interface.
class RoledWidget : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  QAccessible::Role role() const override {
    return static_cast<QAccessible::Role>(widget()->property(RoleProperty).toInt());
  }
};

// A plain frame inside a window (an answer panel, a report card, a word list) is a part of
// its screen. Qt would present it as a frame, which screen readers take for a window of its
// own: they then drop every focus change inside it and never read the answer box it holds.
class PanelWidget : public QAccessibleWidget {
 public:
  explicit PanelWidget(QWidget* w) : QAccessibleWidget(w, QAccessible::Pane) {}
};

QAccessibleInterface* RoleFactory(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (widget->property(RoleProperty).isValid()) return new RoledWidget(widget);
  // Asked for each class from the widget's own up to QObject: "QFrame" is reached only by
  // frames whose classes have no interface of their own (labels and lists have theirs).
  if (className == QLatin1String("QFrame") && !widget->isWindow()) return new PanelWidget(widget);
  return nullptr;
}
// Screen readers pass over a label, a board or a picture that shows itself again, but read a
// notification that appears: the window's own, which takes no room and is never painted,
// appears with the words.
void Notify(QWidget* window, const QString& text) {
  if (text.trimmed().isEmpty()) return;
  auto* notifier = window->findChild<QWidget*>(NotifierName, Qt::FindDirectChildrenOnly);
  if (!notifier) {
    InstallAccessibleRoles();
    notifier = new QWidget(window);
    notifier->setObjectName(NotifierName);
    notifier->setProperty(RoleProperty, static_cast<int>(QAccessible::Notification));
    notifier->setAttribute(Qt::WA_TransparentForMouseEvents);
    notifier->setFocusPolicy(Qt::NoFocus);
    notifier->setGeometry(0, 0, 1, 1);
  }
  notifier->hide();
  notifier->setAccessibleName(text);
  notifier->show();
}
}  // namespace

void InstallAccessibleRoles() {
  // Installed after Qt's own factories, so asked before them.
  static const bool installed = [] {
    QAccessible::installFactory(RoleFactory);
    return true;
  }();
  (void)installed;
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  InstallAccessibleRoles();
  widget->setProperty(RoleProperty, static_cast<int>(role));
}

void Announce(QWidget* widget) {
  if (!widget->isVisible()) return;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  const QAccessible::Role role = accessible ? accessible->role() : QAccessible::NoRole;
  if (role == QAccessible::Notification || role == QAccessible::AlertMessage) {
    QAccessibleEvent shown(widget, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  } else if (accessible) {
    Notify(widget->window(), accessible->text(QAccessible::Name));
  }
  if (listener()) listener()(widget);
}

void Describe(QWidget* widget, const QString& text, bool announce) {
  if (widget->accessibleDescription() == text) return;
  widget->setAccessibleDescription(text);
  QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
  if (!announce || text.isEmpty() || !widget->isVisible()) return;
  Notify(widget->window(), text);
  if (listener()) listener()(widget);
}

void ListenToAnnouncements(std::function<void(QWidget*)> listen) { listener() = std::move(listen); }
