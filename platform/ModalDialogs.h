#pragma once

#include <QStringList>
#include <deque>
#include <functional>

class QDialog;

namespace Platform {

// Modal windows, the companion of Prompt for a program's own dialogs: a
// dialog runs until it is closed. Programs run Qt's modal loop; tests install
// a ScriptedModalDialogs, which acts in the dialog as its user would and
// returns, so that nothing ever waits on a modal window.
class ModalDialogs {
 public:
  virtual ~ModalDialogs() = default;
  virtual void Run(QDialog& dialog) = 0;

  // Runs the dialog through the installed runner, Qt's modal loop when none is.
  static void Show(QDialog& dialog);
  // Installs `runner` (nullptr: back to Qt's loop). The caller keeps ownership.
  static void SetCurrent(ModalDialogs* runner);
};

// Installs a runner for the lifetime of a scope, then restores the previous one.
class ScopedModalDialogs {
 public:
  explicit ScopedModalDialogs(ModalDialogs& runner);
  ~ScopedModalDialogs();
  ScopedModalDialogs(const ScopedModalDialogs&) = delete;
  ScopedModalDialogs& operator=(const ScopedModalDialogs&) = delete;

 private:
  ModalDialogs* previous_;
};

// Shows each dialog and hands it to the next queued action, which clicks and
// types in it; a dialog still open afterwards, or one with no action queued,
// is closed as by its close box. Records the object name of every dialog run.
class ScriptedModalDialogs : public ModalDialogs {
 public:
  using Action = std::function<void(QDialog&)>;

  void QueueAction(Action action) { actions_.push_back(std::move(action)); }
  void Run(QDialog& dialog) override;

  const QStringList& Shown() const { return shown_; }
  int UnscriptedCount() const { return unscripted_; }

 private:
  std::deque<Action> actions_;
  QStringList shown_;
  int unscripted_ = 0;
};

}  // namespace Platform
