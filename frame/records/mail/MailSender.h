#pragma once
// The interface between the record mail (records/RecordMail.cpp) and the module that sends it
// (korimbo_mail, built from MailSender.cpp). The module holds the SMTP client and its libraries,
// so a program loads them only when it first mails a record. Plain C types only: the module links
// nothing of the pack and nothing of Qt, and either side can be rebuilt alone.
#include <cstddef>

extern "C" {

// Everything the module needs, already checked and encoded by the caller.
struct KorimboMailRequest
{
    const char *url;                 // "smtp://host:port/greeting-name"
    const char *mailbox;             // "<rekord@example.com>": sender and only recipient
    const char *const *headers;      // "Name: value" lines
    std::size_t headerCount;
    const char *body;                // the text part, Windows-1250 HTML
    std::size_t bodySize;
    const char *attachment;          // the picture's bytes
    std::size_t attachmentSize;
    const char *attachmentName;      // its file name in the mail
    long timeoutMs;                  // the whole send, connecting included
};

// Called once on the caller's thread before the first send (the client's global set-up is not
// safe to run beside another thread).
using KorimboMailInit = void (*)();
// Sends the mail and blocks until it has gone or failed. Returns 0 on success; otherwise a
// non-zero value and, in error, the technical reason (always NUL-terminated).
using KorimboMailSend = int (*)(const KorimboMailRequest *request, char *error, std::size_t errorSize);

} // extern "C"

// The names the loader looks up in the module.
inline constexpr const char *kKorimboMailInitSymbol = "korimboMailInit";
inline constexpr const char *kKorimboMailSendSymbol = "korimboMailSend";
