#include "journeys/Walker.h"

namespace orvanta::test {
namespace {

TEST_F(Walker, RandomUseOnABadLineBreaksNothing)
{
    // This seed's short walk also types into fields, and keeps them through later steps.
    walk(150, 2);
}

} // namespace
} // namespace orvanta::test
