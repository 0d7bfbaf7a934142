#include "shell/kit/accessibility.h"

#include <QAccessibleWidget>
#include <QRegularExpression>

namespace {
constexpr char RoleProperty[] = "brightwickAccessibleRole";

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

namespace {
// Screen readers read a notification that appears, but say nothing of a label or a picture
// that appears or changes out of the focus. Their words are given to a notification of the
// window's own, a pixel in its corner that paints nothing, shown again for each of them.
QWidget* Announcer(QWidget* window) {
  auto* announcer =
      window->findChild<QWidget*>(QStringLiteral("Announcer"), Qt::FindDirectChildrenOnly);
  if (announcer) return announcer;
  announcer = new QWidget(window);
  announcer->setObjectName(QStringLiteral("Announcer"));
  SetAccessibleRole(announcer, QAccessible::Notification);
  announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
  announcer->setFocusPolicy(Qt::NoFocus);
  announcer->setGeometry(0, 0, 1, 1);
  return announcer;
}
}  // namespace

void Announce(QWidget* widget) {
  if (!widget->isVisible()) return;
  QAccessibleEvent shown(widget, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  if (listener()) listener()(widget);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  if (!accessible || widget->isWindow()) return;
  const QAccessible::Role role = accessible->role();
  if (role == QAccessible::Notification || role == QAccessible::AlertMessage) return;
  // The name, then the accessible description as a sentence of its own.
  QString words;
  for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description}) {
    const QString part = accessible->text(t).simplified();
    if (part.isEmpty() || words == part) continue;
    if (!words.isEmpty())
      words += QString(words.back()).contains(QRegularExpression("[.?!:]")) ? " " : ". ";
    words += part;
  }
  if (words.isEmpty()) return;
  QWidget* announcer = Announcer(widget->window());
  announcer->hide();
  announcer->setAccessibleName(words);
  announcer->show();
  announcer->raise();
}

void Describe(QWidget* widget, const QString& text, bool announce) {
  if (widget->accessibleDescription() == text) return;
  widget->setAccessibleDescription(text);
  QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
  if (announce && !text.isEmpty()) Announce(widget);
}

void ListenToAnnouncements(std::function<void(QWidget*)> listen) { listener() = std::move(listen); }
