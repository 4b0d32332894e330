#pragma once

// The statements of Schema.sql, built into the program.
extern const char* const kSchemaSql;
