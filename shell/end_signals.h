#pragma once
// A termination signal (SIGTERM from a logout, a shutdown or `kill`; SIGINT from Ctrl+C)
// ends the program as "End" does: sound silenced, windows closed, the event loop left.

// Installs the handlers; call once the application object exists. The signal itself only
// wakes the event loop, which then runs EndProgram on its own thread.
void EndProgramOnSignals();
