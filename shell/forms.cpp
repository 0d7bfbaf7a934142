/*
 * Keeps one window per type and one game screen per game number in function-local static
 * registries, each created on first request and destroyed together by UnloadAllForms. Form<T>
 * searches the entry list by type index. Screen tries the test factory first, then the maker
 * registered for the number, then a bare GameScreen, and also adds the screen to the entry list so
 * unloading deletes it. The factory and the notes opener are single stored callables that their
 * setters replace.
 */
#include "shell/forms.h"

#include <map>
#include <utility>
#include <vector>

#include "shell/kit/game_screen.h"

namespace {
// The QPointer turns null once its widget is deleted, so find skips dead entries and never hands
// back a dangling pointer.
struct Entry {
  std::type_index type;
  QPointer<QWidget> form;
};
std::vector<Entry>& entries() {
  static std::vector<Entry> list;
  return list;
}
// By game number.
std::map<int, QPointer<GameScreen>>& screens() {
  static std::map<int, QPointer<GameScreen>> list;
  return list;
}
std::map<int, ScreenMaker>& makers() {
  static std::map<int, ScreenMaker> list;
  return list;
}
ScreenFactory& factory() {
  static ScreenFactory f;
  return f;
}
NotesOpener& notesOpener() {
  static NotesOpener o;
  return o;
}
}  // namespace

namespace forms_detail {
QWidget* find(std::type_index type) {
  for (auto& e : entries())
    if (e.type == type && e.form) return e.form;
  return nullptr;
}
void add(std::type_index type, QWidget* form) { entries().push_back({type, form}); }
}  // namespace forms_detail

GameScreen& Screen(int game) {
  // operator[] inserts an empty pointer for a new number, so the slot is tested and filled in
  // place; a screen deleted elsewhere leaves a null slot that is filled again.
  auto& slot = screens()[game];
  if (!slot) {
    GameScreen* s = factory() ? factory()(game) : nullptr;
    if (const auto maker = makers().find(game); !s && maker != makers().end() && maker->second)
      s = maker->second();
    if (!s) s = new GameScreen(game);
    slot = s;
    forms_detail::add(typeid(GameScreen), s);
  }
  return *slot;
}

bool ScreenLoaded(int game) {
  const auto found = screens().find(game);
  return found != screens().end() && found->second;
}

bool RegisterScreen(int game, ScreenMaker make) {
  makers()[game] = std::move(make);
  return true;
}

void SetScreenFactory(ScreenFactory f) { factory() = std::move(f); }

void SetNotesOpener(NotesOpener opener) { notesOpener() = std::move(opener); }

void OpenNotes(QWidget* owner) {
  if (notesOpener()) notesOpener()(owner);
}

namespace {
bool g_unloading = false;
}

bool FormsUnloading() { return g_unloading; }

void UnloadAllForms() {
  g_unloading = true;
  // The list is moved out before the deletes, so anything added while they run goes into the fresh
  // list and not the one being walked; clear() then gives the moved-from vector a known empty
  // state.
  auto list = std::move(entries());
  entries().clear();
  // Walking in reverse deletes the last created first; a form already deleted as a child of an
  // earlier one has a null QPointer and is skipped.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->form) delete it->form.data();
  screens().clear();
  g_unloading = false;
}
