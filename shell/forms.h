#pragma once
// Every window of the program is created the first time it is needed and afterwards only
// shown and hidden, so it keeps its state for the whole run. Form<T>() gives the one T.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <typeindex>

class GameScreen;

namespace forms_detail {
QWidget* find(std::type_index type);
void add(std::type_index type, QWidget* form);
}  // namespace forms_detail

template <class F>
F& Form() {
  if (auto* existing = forms_detail::find(typeid(F))) return *static_cast<F*>(existing);
  auto* created = new F();
  forms_detail::add(typeid(F), created);
  return *created;
}

// Whether the window T has been created yet.
template <class F>
bool FormLoaded() {
  return forms_detail::find(typeid(F)) != nullptr;
}

// The screen of a registered game (shell/game_registry.h), created on first use.
GameScreen& Screen(int game);
bool ScreenLoaded(int game);

// A game's folder registers the screen of its game once (see games/*/register.cpp); a game
// without a registered screen opens as the bare frame.
using ScreenMaker = std::function<GameScreen*()>;
bool RegisterScreen(int game, ScreenMaker make);

// Tests put their own screens in place of the registered ones; an empty factory, or one that
// gives null, leaves the registered screen.
using ScreenFactory = std::function<GameScreen*(int game)>;
void SetScreenFactory(ScreenFactory factory);

// Opens the notes over `owner`; installed by the program (the notes live outside the shell).
using NotesOpener = std::function<void(QWidget* owner)>;
void SetNotesOpener(NotesOpener opener);
void OpenNotes(QWidget* owner);

// Destroys every window, last created first: at the end of the run and after each test.
void UnloadAllForms();
// Whether UnloadAllForms is at work.
bool FormsUnloading();
