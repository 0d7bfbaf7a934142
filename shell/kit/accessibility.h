#pragma once
// What a screen reader is told about widgets whose class alone would not say what they are:
// a bubble is a notification that is read out when it appears or changes, a message box or
// the "Same again?" panel is an alert whose text is read with the control that takes the focus,
// the small dialogs are dialogs.
#include <QAccessible>
#include <QWidget>
#include <functional>

// Makes the roles below known to Qt, and presents every plain frame inside a window (an
// answer panel, a report card) as a panel of its screen rather than as a window of its own.
// The screens call it as they are made, once a QApplication exists.
void InstallAccessibleRoles();

// Gives `widget` the accessible role `role`; call it in the widget's constructor, before
// anything asks for the widget's accessible interface.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Tells assistive technology that the visible `widget` has something new to say. Screen readers
// ignore a changed name of an object that does not have the focus, but read a notification
// when it is shown, so the change is sent as the widget showing; a label's or a picture's
// name is spoken as a notification of its window. (A widget that appears is announced by Qt
// itself.)
void Announce(QWidget* widget);

// Gives the board or scene `widget` the words `text` for what it shows now, as its accessible
// description: a screen reader reads them with the widget's name on request, and they are
// announced with it when they change while in view (unless `announce` is false: a bike
// between two squares need not be told at every step; an emptied picture says nothing). Two
// announcements in one go leave only the second to be heard: a screen with two things to tell
// says them in one text.
void Describe(QWidget* widget, const QString& text, bool announce = true);

// Tests listen to the announcements here: without a screen reader's platform Qt drops them.
void ListenToAnnouncements(std::function<void(QWidget*)> listener);
