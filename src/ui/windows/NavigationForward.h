#pragma once
// The review navigation's session, named for the window's headers. The session's own header is
// not read by the meta-object compiler (its enumerators are Japanese), so the headers it reads
// name the session here and the sources include the whole header.
#include "scoring/ScoreTables.h"

namespace dorvo {
class ReviewNavigation;
enum class NaviLine;
}  // namespace dorvo
