#pragma once

// The curated subject list subjects.json, built into the program.
extern const char* const kSubjectsJson;
