#pragma once

#include "Content.h"
#include "Sqlite.h"

// Creates the schema in the empty database `file` and writes every row of `content`, in
// key order, in one transaction.
void WriteContent(SqliteFile& file, const Content& content);
