// The web build's fetch: the browser's HTTP stack through emscripten_fetch, on the main thread.
// Its XMLHttpRequest has one timeout for the whole request (connect and read timeouts together),
// follows redirects by itself (a redirected answer is refused instead), and shows Retry-After only
// when the server exposes it (Access-Control-Expose-Headers).
#include "platform/remote/RemoteFetch.h"
#include "platform/schedule/MainThreadQueue.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cctype>
#include <cstring>
#include <sstream>

namespace engine {

namespace {

// emscripten_fetch keeps each request's XMLHttpRequest in Fetch.xhrs (by id - 1).
EM_JS(int, vaulter_fetch_redirected, (int id), {
    var xhr = Fetch.xhrs[id - 1];
    if (!xhr || !xhr.responseURL) return 0;
    var asked = new URL(xhr.url_, location.href);
    asked.hash = "";
    return asked.href !== xhr.responseURL ? 1 : 0;
});

// Stops a request for good: no handler of it runs again.
EM_JS(void, vaulter_fetch_abort, (int id), {
    var xhr = Fetch.xhrs[id - 1];
    if (!xhr) return;
    xhr.onload = xhr.onerror = xhr.ontimeout = xhr.onprogress = xhr.onreadystatechange = null;
    xhr.abort();
});

bool SameHeaderName(std::string_view a, std::string_view b) {
    // The size test comes first because this form of std::equal reads as many characters of b as a
    // has. The casts matter too: tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Scans the raw header block line by line and returns the first match, trimmed; a missing header
// and a blank one both give an empty string.
std::string Header(emscripten_fetch_t* fetch, std::string_view name) {
    const std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0) return {};
    std::string all(length, '\0');
    emscripten_fetch_get_response_headers(fetch, all.data(), all.size());
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos || !SameHeaderName(std::string_view(line).substr(0, colon), name)) continue;
        // getline cuts at '\n', so a '\r' stays on the line and is trimmed here: "Retry-After:
        // 120\r" gives "120". For a blank value the last kept character is the colon itself, which
        // lies before `first`, hence the `last < first` test.
        const auto first = line.find_first_not_of(" \t", colon + 1);
        const auto last = line.find_last_not_of(" \t\r\0");
        return first == std::string::npos || last < first ? std::string() : line.substr(first, last - first + 1);
    }
    return {};
}

// Owns one emscripten request. fetch_ is non-null only while the request is open, and the
// callbacks find their object through userData, which Close clears.
class BrowserRemoteFetch final : public RemoteFetch {
public:
    BrowserRemoteFetch(const HttpTarget& target, const RemoteConfigOptions& options, Done done)
        : maxBodyBytes_(options.maxBodyBytes), done_(std::move(done)) {
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        // LOAD_TO_MEMORY has the whole body in fetch->data by the time OnDone runs; REPLACE goes
        // to the network without looking in IndexedDB first.
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
        attr.timeoutMSecs = static_cast<unsigned long>((options.connectTimeout + options.readTimeout).count());
        // Name and value alternate, and the null ends the list.
        static const char* const headers[] = {"Accept", "application/json", nullptr};
        attr.requestHeaders = headers;
        attr.userData = this;
        // Success and error share one handler, because the status, not the callback chosen,
        // decides the outcome.
        attr.onsuccess = &BrowserRemoteFetch::OnDone;
        attr.onerror = &BrowserRemoteFetch::OnDone;
        attr.onprogress = &BrowserRemoteFetch::OnProgress;
        const std::string url = target.origin + target.path;
        fetch_ = emscripten_fetch(&attr, url.c_str());
    }

    ~BrowserRemoteFetch() override { Close(); }
    BrowserRemoteFetch(const BrowserRemoteFetch&) = delete;
    BrowserRemoteFetch& operator=(const BrowserRemoteFetch&) = delete;

private:
    static BrowserRemoteFetch* Owner(emscripten_fetch_t* fetch) { return static_cast<BrowserRemoteFetch*>(fetch->userData); }

    // A body that is declared or grows past the cap ends the request at once.
    static void OnProgress(emscripten_fetch_t* fetch) {
        BrowserRemoteFetch* self = Owner(fetch);
        if (!self) return;
        const auto cap = static_cast<std::uint64_t>(self->maxBodyBytes_);
        // totalBytes is 0 when the length is unknown, so the bytes received are checked as well.
        // With a cap of 1000, a declared 5000 stops at the first progress event, while an
        // undeclared body stops once more than 1000 bytes are in.
        if (fetch->totalBytes <= cap && fetch->dataOffset + fetch->numBytes <= cap) return;
        ReceivedResponse received;
        received.status = fetch->status;
        received.tooLarge = true;
        self->Deliver(received);
    }

    static void OnDone(emscripten_fetch_t* fetch) {
        BrowserRemoteFetch* self = Owner(fetch);
        if (!self) return;
        ReceivedResponse received;
        received.status = fetch->status;
        // Headers and body are copied out here because Deliver closes the fetch, which frees them.
        received.retryAfter = Header(fetch, "Retry-After");
        if (fetch->status == 0) {
            // This test comes before the status 200 one: a redirect the browser followed usually
            // ends in a 200 that must still be refused.
            received.transportError = "no answer (network error, timeout or refused by CORS)";
        } else if (vaulter_fetch_redirected(static_cast<int>(fetch->id))) {
            received.status = 302;  // reported as the redirect the browser followed
        } else if (fetch->status == 200) {
            // Checked again on the final size, so the copy below never exceeds the cap even if no
            // progress event caught it.
            received.tooLarge = fetch->numBytes > self->maxBodyBytes_;
            if (!received.tooLarge) received.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        }
        self->Deliver(received);
    }

    // Closing first means no later callback can deliver a second outcome. The posted closure holds
    // copies of the callback and outcome, not `this`, so it can run after this object is gone.
    void Deliver(const ReceivedResponse& received) {
        Close();
        MainThreadQueue::Instance().Post(
            [done = done_, outcome = InterpretResponse(received, maxBodyBytes_)]() mutable { done(std::move(outcome)); });
    }

    // Can be called repeatedly: after Deliver has closed the request, the destructor's call finds
    // fetch_ null and returns.
    void Close() {
        if (!fetch_) return;
        emscripten_fetch_t* fetch = fetch_;
        fetch_ = nullptr;
        fetch->userData = nullptr;  // closing a request in flight calls its error handler
        // readyState 4 is a finished request, with nothing left to abort. The abort precedes the
        // close because it needs the id held in the fetch.
        if (fetch->readyState != 4) vaulter_fetch_abort(static_cast<int>(fetch->id));
        emscripten_fetch_close(fetch);
    }

    std::size_t maxBodyBytes_;
    Done done_;
    emscripten_fetch_t* fetch_ = nullptr;
};

}  // namespace

std::unique_ptr<RemoteFetch> StartRemoteFetch(const HttpTarget& target, const RemoteConfigOptions& options,
                                              RemoteFetch::Done done) {
    return std::make_unique<BrowserRemoteFetch>(target, options, std::move(done));
}

}  // namespace engine
