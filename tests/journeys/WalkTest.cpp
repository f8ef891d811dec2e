#include "journeys/Walker.h"

namespace orvanta::test {
namespace {

TEST_F(Walker, RandomUseOnABadLineBreaksNothing)
{
    // This seed's short walk restarts on a line that cuts answers short, types into fields and leaves the wait of a
    // change.
    walk(150, 8);
}

} // namespace
} // namespace orvanta::test
