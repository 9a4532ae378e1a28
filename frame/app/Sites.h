#pragma once

// Addresses of the pack: the maker, the About box's links and the three update servers.
// One place for all of them.
namespace Sites {
inline constexpr const char *kMakerName = "Korimbo Műhely";
inline constexpr const char *kMakerMail = "korimbo@example.com";

// Update server 0 keeps the pack under the maker's personal folder; 1 is a host for user pages,
// 2 the product's own host.
inline constexpr const char *kServerHost[3] = {"tagok.example.net", "oldalak.example.org", "www.korimbo.example"};
inline constexpr const char *kServer0Folder = "/~korimbo";
// The entries of the options dialog's server list.
inline constexpr const char *kServerTitle[3] = {"1. szerver (tagok.example.net)", "2. szerver (oldalak.example.org)",
                                                "3. szerver (www.korimbo.example)"};

// The About box's web links: the product page on server 0, the product sites on servers 1 and 2.
inline constexpr const char *kWebLink[3] = {"http://tagok.example.net/~korimbo/korimbo/",
                                            "http://oldalak.example.org/korimbo/", "http://www.korimbo.example/"};
} // namespace Sites
