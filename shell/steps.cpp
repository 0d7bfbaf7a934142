/*
 * Each group owns its one-shot steps as Pending records, each with its own Timer. Finished records
 * are swept when a new step is added, never while an action runs; a cancel during an action
 * retires them instead, and they are freed once it returns. Cancels also bump a generation count
 * that a running sequence checks before scheduling its next step.
 */
#include "shell/steps.h"

#include <algorithm>

struct Steps::Pending {
  Timer timer;
  std::function<void()> action;
  bool done = false;
};

Steps::Steps(Steps* parent) : m_parent(parent) {
  if (m_parent) m_parent->m_children.push_back(this);
}

Steps::~Steps() {
  if (m_parent) std::erase(m_parent->m_children, this);
  // Children keep running but drop their pointer, so their own destructor does not touch this
  // freed group.
  for (Steps* child : m_children) child->m_parent = nullptr;
}

void Steps::after(int ms, std::function<void()> action) {
  sweep();
  auto step = std::make_unique<Pending>();
  Pending* raw = step.get();
  raw->action = std::move(action);
  // A wait of 0 or less becomes 1 ms: a zero-wait step after one due at 1020 runs at 1021.
  raw->timer.setInterval(std::max(ms, 1));
  raw->timer.onTick([this, raw] {
    raw->timer.setEnabled(false);
    raw->done = true;
    // The action may cancel this group (and so this step); keep the step alive until it
    // has returned.
    auto action = std::move(raw->action);
    ++m_running;
    action();
    --m_running;
    if (m_running == 0) m_retired.clear();
  });
  raw->timer.setEnabled(true);
  m_pending.push_back(std::move(step));
}

void Steps::sequence(std::vector<Step> steps) {
  if (steps.empty()) return;
  runSequence(std::make_shared<std::vector<Step>>(std::move(steps)), 0);
}

void Steps::runSequence(std::shared_ptr<std::vector<Step>> steps, std::size_t next) {
  const Step& step = (*steps)[next];
  const unsigned generation = m_generation;
  after(step.afterMs, [this, steps, next, generation] {
    auto& action = (*steps)[next].action;
    if (action) action();
    // A cancel from within the action changed the generation, so the sequence ends here.
    if (generation == m_generation && next + 1 < steps->size()) runSequence(steps, next + 1);
  });
}

void Steps::cancel() {
  ++m_generation;
  for (Timer* t : m_tracked) t->setEnabled(false);
  for (auto& step : m_pending) {
    step->timer.setEnabled(false);
    step->done = true;
  }
  if (m_running > 0) {
    for (auto& step : m_pending) m_retired.push_back(std::move(step));
  }
  m_pending.clear();
  for (Steps* child : m_children) child->cancel();
}

bool Steps::pending() const {
  for (const Timer* t : m_tracked)
    if (t->enabled()) return true;
  for (const auto& step : m_pending)
    if (!step->done) return true;
  return std::any_of(m_children.begin(), m_children.end(),
                     [](const Steps* c) { return c->pending(); });
}

void Steps::sweep() {
  if (m_running > 0) return;
  std::erase_if(m_pending, [](const std::unique_ptr<Pending>& s) { return s->done; });
}
