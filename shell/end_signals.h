#pragma once
// A termination signal (SIGTERM from a logout, a shutdown or `kill`; SIGINT from Ctrl+C)
// ends the program as "End" does: sound silenced, windows closed, the event loop left.

// Catches the signals from the first line of main on, before anything is set up: a signal that
// comes while the program starts is kept until the event loop can act on it.
void CatchTerminationSignals();
// Hands the signals caught (and any that come later) to the event loop, which then runs
// EndProgram on its own thread; call once the application object exists. Catches the signals
// first if CatchTerminationSignals has not run.
void EndProgramOnSignals();
