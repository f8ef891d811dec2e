/*
 * Checks each artwork symbol by name; one that throws does not stop the rest.
 */
#include "support/Test.h"

namespace orvanta::test {
namespace {

TEST(AllArtwork, IsSoundAndNamesOnlyKnownClasses)
{
    for (const QString& name : Artwork::symbolNames())
        EXPECT_NO_THROW(Artwork::check(name));
}

} // namespace
} // namespace orvanta::test
