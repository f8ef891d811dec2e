#include "journeys/Walker.h"

namespace orvanta::test {
namespace {

TEST_F(Walker, RandomUseOnABadLineBreaksNothing)
{
    // This seed's short walk also types into fields and keeps them through later steps, and leaves the waits of two
    // changes.
    walk(150, 7);
}

} // namespace
} // namespace orvanta::test
