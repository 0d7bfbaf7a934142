#include "shell/forms.h"

#include <array>
#include <utility>
#include <vector>

#include "shell/game_screen.h"

namespace {
struct Entry {
  std::type_index type;
  QPointer<QWidget> form;
};
std::vector<Entry>& entries() {
  static std::vector<Entry> list;
  return list;
}
std::array<QPointer<GameScreen>, 11>& screens() {
  static std::array<QPointer<GameScreen>, 11> list;
  return list;
}
std::array<ScreenMaker, 11>& makers() {
  static std::array<ScreenMaker, 11> list;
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
  auto& slot = screens().at(static_cast<std::size_t>(game));
  if (!slot) {
    GameScreen* s = factory() ? factory()(game) : nullptr;
    if (!s && makers().at(static_cast<std::size_t>(game))) s = makers()[static_cast<std::size_t>(game)]();
    if (!s) s = new GameScreen(game);
    slot = s;
    forms_detail::add(typeid(GameScreen), s);
  }
  return *slot;
}

bool ScreenLoaded(int game) {
  return game >= 1 && game <= 10 && screens()[static_cast<std::size_t>(game)];
}

bool RegisterScreen(int game, ScreenMaker make) {
  makers().at(static_cast<std::size_t>(game)) = std::move(make);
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
  auto list = std::move(entries());
  entries().clear();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->form) delete it->form.data();
  for (auto& s : screens()) s = nullptr;
  g_unloading = false;
}
