#pragma once
#include <QString>
#include <QUrl>

class Settings;

// The three update servers of the pack. Each one is a base URL (scheme, host, port and folder)
// kept in [UpdateOptions], so a server that moves needs no new program; `Server` chooses one.
// The change list, the installer and the web record list lie under that folder. Reading a server
// never writes the file: the defaults below hold until someone stores another address.
namespace UpdateServers {
inline constexpr int kCount = 3;
inline const QString kSection = QStringLiteral("UpdateOptions");
inline const QString kServer = QStringLiteral("Server");
// Server0Url, Server1Url, Server2Url.
QString urlKey(int server);
// Server 0 keeps the pack in the maker's personal folder; 1 is a host for user pages, 2 the
// product's own host.
QString defaultUrl(int server);

// The chosen server, as stored (default 0); it may be out of range, which fetches nothing.
int chosenServer(const Settings &settings);
// The stored base URL of a server as text, or its default when the key is missing.
QString storedUrl(const Settings &settings, int server);
// The base URL of a server, ending in "/"; invalid for a server out of range or a stored value
// that is not an http or https address.
QUrl baseUrl(const Settings &settings, int server);
// A document under a server's folder ("changes.txt", "download/korimbo_install.exe");
// invalid when the base is.
QUrl documentUrl(const Settings &settings, int server, const QString &relativePath);

inline constexpr const char *kChangeList = "changes.txt";
inline constexpr const char *kInstaller = "download/korimbo_install.exe";
inline constexpr const char *kPotyolaRecordPage = "potyolarecord.htm";
} // namespace UpdateServers
