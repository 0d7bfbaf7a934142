#include "shell/accessibility.h"

#include <QAccessibleWidget>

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

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || !widget->property(RoleProperty).isValid()) return nullptr;
  return new RoledWidget(widget);
}
}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  static const bool installed = [] {
    QAccessible::installFactory(RoleFactory);
    return true;
  }();
  (void)installed;
  widget->setProperty(RoleProperty, static_cast<int>(role));
}

void Announce(QWidget* widget) {
  if (!widget->isVisible()) return;
  QAccessibleEvent shown(widget, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  if (listener()) listener()(widget);
}

void ListenToAnnouncements(std::function<void(QWidget*)> listen) { listener() = std::move(listen); }
