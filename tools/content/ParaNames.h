#pragma once

#include <QString>

// The traditional name of para (juz) `paraID` (1 to 30) in Arabic script: the opening
// words of the para as readers of the Indo-Pak tradition know it.
QString ParaName(int paraID);
