/*
 * Replaces the path, query and fragment in a copy of the server's URL and keeps the rest.
 */
#include "platform/net/Address.h"

namespace orvanta {

QUrl onServer(const QUrl& server, const QString& path)
{
    const QString reference = path.section(u'#', 0, 0);
    const qsizetype queryStart = reference.indexOf(u'?');
    QString own = server.path(QUrl::FullyEncoded);
    // A base of "/app/" and a given "x?y=1" make "/app/x" with the query "y=1".
    while (own.endsWith(u'/'))
        own.chop(1);
    QString given = queryStart < 0 ? reference : reference.left(queryStart);
    if (!given.startsWith(u'/'))
        given.prepend(u'/');

    QUrl url = server;
    url.setFragment({});
    url.setPath(own + given, QUrl::TolerantMode);
    url.setQuery(queryStart < 0 ? QString() : reference.mid(queryStart + 1), QUrl::TolerantMode);
    return url;
}

} // namespace orvanta
