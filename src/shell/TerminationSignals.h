#pragma once

// Makes SIGTERM, SIGINT and SIGHUP end the run, so the reader shuts down in order
// (settings saved) as when its window is closed. A signal that comes before the run loop
// has started (while a start-up message is up, say) closes that message, lets no further
// one be shown, and the run loop is then not entered.
void QuitOnTerminationSignals();

// True once one of those signals has come.
bool TerminationRequested();

// Runs the application's event loop unless a termination signal has already come.
int RunUntilQuit();
