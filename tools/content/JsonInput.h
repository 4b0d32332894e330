#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Reading the JSON sources: a failing read names the file, the line and the reason.

// The document in `path` (".xz" unpacked).
nlohmann::json ReadJsonDocument(const QString& path);

// The text field `key` of `object`; FailInput when it is missing or not text.
QString JsonText(const nlohmann::json& object, const char* key, const QString& path, int line);

// The integer field `key` of `object`; FailInput when it is missing or not an integer.
int JsonInt(const nlohmann::json& object, const char* key, const QString& path, int line);
