#pragma once

#include <QString>
#include <stdexcept>

// A reason the content cannot be built: bad input (with its file and line) or a check
// that the written database failed. The builder stops and leaves no database behind.
class BuildError : public std::runtime_error {
  public:
    explicit BuildError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// "FILE:LINE: reason" for input errors; line 0 leaves the line out.
[[noreturn]] inline void FailInput(const QString& file, int line, const QString& reason) {
    throw BuildError(line > 0 ? QString("%1:%2: %3").arg(file).arg(line).arg(reason)
                              : QString("%1: %2").arg(file, reason));
}
