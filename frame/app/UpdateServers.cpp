/*
 * Turns the update server settings into addresses. A server index picks a key such as Server1Url.
 * The key's stored text falls back to a built-in default, and baseUrl checks that text strictly
 * before documentUrl resolves a relative path against it. Every function only reads through the
 * Settings object it is given.
 */
#include "UpdateServers.h"

#include "Settings.h"

namespace UpdateServers {

QString urlKey(int server)
{
    return QStringLiteral("Server%1Url").arg(server);
}

QString defaultUrl(int server)
{
    static const char *const urls[kCount] = {"http://tagok.example.net/~korimbo/korimbo/",
                                             "http://oldalak.example.org/korimbo/", "http://www.korimbo.example/"};
    return server >= 0 && server < kCount ? QString::fromLatin1(urls[server]) : QString();
}

int chosenServer(const Settings &settings)
{
    return settings.readInteger(kSection, kServer, 0);
}

QString storedUrl(const Settings &settings, int server)
{
    return settings.readString(kSection, urlKey(server), defaultUrl(server));
}

QUrl baseUrl(const Settings &settings, int server)
{
    // An index outside 0..kCount-1 gives an empty URL, so documentUrl also returns an invalid one
    // for that index.
    if (server < 0 || server >= kCount)
        return {};
    QUrl url(storedUrl(settings, server).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.hasQuery() || url.hasFragment())
        return {};
    // Documents are resolved against the folder, so the folder must end in a separator.
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

QUrl documentUrl(const Settings &settings, int server, const QString &relativePath)
{
    const QUrl base = baseUrl(settings, server);
    // Resolving "download/x.exe" against a base whose path ends in "/folder/" keeps the folder.
    // Without the slash added in baseUrl, the last folder name would be replaced.
    return base.isValid() ? base.resolved(QUrl(relativePath)) : QUrl();
}

} // namespace UpdateServers
