// The sending half of the record mail, kept in a module of its own: the SMTP client and the
// libraries it pulls in are loaded only when a program first mails a record, so no program pays
// for them at start.
#include "records/mail/MailSender.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#if defined(_WIN32)
// The two C functions are exported so they can be looked up by name once the module is loaded.
#define KORIMBO_MAIL_EXPORT __declspec(dllexport)
#else
#define KORIMBO_MAIL_EXPORT __attribute__((visibility("default")))
#endif

namespace {

// One deleter type with an overload per handle, so each unique_ptr frees its handle with the
// matching curl call.
struct CurlDeleter
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime *m) const { curl_mime_free(m); }
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

// The text is copied up to size−1 characters with a closing NUL; a null buffer or zero size gets
// nothing.
void fail(char *error, std::size_t size, const char *text)
{
    if (error && size > 0)
        std::snprintf(error, size, "%s", text);
}

} // namespace

extern "C" {

KORIMBO_MAIL_EXPORT void korimboMailInit()
{
    static std::once_flag once;
    // call_once makes global initialisation run a single time, even when several threads send.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

KORIMBO_MAIL_EXPORT int korimboMailSend(const KorimboMailRequest *request, char *error, std::size_t errorSize)
{
    // The error text is cleared first, so a successful send leaves it empty.
    if (error && errorSize > 0)
        error[0] = '\0';
    if (!request || !request->url || !request->mailbox || !request->attachmentName) {
        fail(error, errorSize, "incomplete mail request");
        return 1;
    }
    korimboMailInit();
    // curl is declared before the lists and the MIME data, so it is destroyed after them.
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        fail(error, errorSize, "curl_easy_init failed");
        return 1;
    }
    CURL *c = curl.get();

    // The one mailbox serves as both sender and recipient.
    std::unique_ptr<curl_slist, CurlDeleter> recipients(curl_slist_append(nullptr, request->mailbox));
    curl_slist *h = nullptr;
    for (std::size_t i = 0; i < request->headerCount; ++i)
        h = curl_slist_append(h, request->headers[i]);
    std::unique_ptr<curl_slist, CurlDeleter> headers(h);

    std::unique_ptr<curl_mime, CurlDeleter> mime(curl_mime_init(c));
    curl_mimepart *text = curl_mime_addpart(mime.get());
    curl_mime_data(text, request->body ? request->body : "", request->bodySize);
    // The body is windows-1250 HTML sent quoted-printable; the picture goes base64 as JPEG.
    curl_mime_type(text, "text/html; charset=windows-1250");
    curl_mime_encoder(text, "quoted-printable");
    curl_mimepart *attachment = curl_mime_addpart(mime.get());
    curl_mime_data(attachment, request->attachment ? request->attachment : "", request->attachmentSize);
    curl_mime_filename(attachment, request->attachmentName);
    curl_mime_type(attachment, "image/jpeg");
    curl_mime_encoder(attachment, "base64");

    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_URL, request->url);
    // Only SMTP is accepted, whatever scheme the URL names.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // One bound for both the connection and the whole transfer.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request->timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request->timeoutMs);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, request->mailbox);
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    const CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        // curl's detailed message is preferred over the generic text for the result code; the
        // function returns 1 on failure and 0 on success.
        fail(error, errorSize, errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
        return 1;
    }
    return 0;
}

} // extern "C"
