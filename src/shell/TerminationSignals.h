#pragma once

// Makes SIGTERM, SIGINT and SIGHUP end the run loop, so the reader shuts down in order
// (settings saved) as when its window is closed.
void QuitOnTerminationSignals();
