#pragma once

// The project's list of the full content's sources (tools/content/sources.json).
extern const char* const kSourcesJson;
