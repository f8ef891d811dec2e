/*
 * Trims plain spaces, but not tabs or line breaks, before turning backslashes into slashes.
 */
#include "base/URLCorrector.h"

namespace orvanta {

QString URLCorrector::correct(QString address)
{
    while (address.endsWith(u' '))
        address.chop(1);
    while (address.startsWith(u' '))
        address.remove(0, 1);
    return address.replace(u'\\', u'/');
}

} // namespace orvanta
