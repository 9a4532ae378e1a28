#pragma once

// Addresses of the pack: the maker and the About box's links. The update servers are settings
// (app/UpdateServers.h).
namespace Sites {
inline constexpr const char *kMakerName = "Korimbo Műhely";
inline constexpr const char *kMakerMail = "korimbo@example.com";

// The About box's web links: the product page on server 0, the product sites on servers 1 and 2.
inline constexpr const char *kWebLink[3] = {"http://tagok.example.net/~korimbo/korimbo/",
                                            "http://oldalak.example.org/korimbo/", "http://www.korimbo.example/"};
} // namespace Sites
