#include "journeys/Walker.h"

namespace orvanta::test {
namespace {

TEST_F(Walker, RandomUseOnABadLineBreaksNothing)
{
    walk(150, 1);
}

} // namespace
} // namespace orvanta::test
