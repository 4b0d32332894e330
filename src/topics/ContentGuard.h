#pragma once

#include <functional>

// Runs a handler that reads the content; a statement the content cannot answer ends
// the handler with a message instead of ending the program.
void RunGuarded(const std::function<void()>& handler);
