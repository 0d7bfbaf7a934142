#pragma once
// Modal dialogs without a nested event loop: the dialog is shown window-modal over the
// window in front and the caller goes on in `then` when the dialog hides.
#include <functional>

class QWidget;

void ShowModal(QWidget* dialog, QWidget* over, std::function<void()> then = {});

// Centres `dialog` over the window that holds `over` (or on the screen without one).
void CentreOver(QWidget* dialog, QWidget* over);
