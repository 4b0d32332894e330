#pragma once

#include "Content.h"

// The t_source rows of what the npm packages provide: the Uthmani text (also standing in
// for the Indo-Pak text), the Urdu and English translations and the structure lists.
std::vector<SourceRow> NpmSourceRows();

// Adds `row`, replacing a row of the same slot.
void SetSource(Content& content, const SourceRow& row);

// Fills the three t_about texts from the sources of `content`: 1 introduces the content
// and lists the credit and licence of every source, 2 names the translator of UT1 with
// credit and licence, 3 the commentary's source (empty without a commentary).
void WriteAbout(Content& content);
