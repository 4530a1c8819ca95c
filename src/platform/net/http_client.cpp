/*
 * Runs HTTP requests through a libcurl opened at run time and hands the replies to the main loop.
 * HttpClient::send starts a worker thread per request; the worker runs performHttp to its end and
 * raises the job's finished flag, and a later onFrame joins the thread and runs the callback.
 * Until that flag is set the response belongs to the worker, afterwards to the main thread. The
 * workers share one abort flag, which ends their transfers when the client is destroyed.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <charconv>
#include <ctime>

#include "platform/file/shared_library.h"
#include "platform/log/log.h"
#include "platform/loop/engine.h"

namespace platform {
namespace {

struct Transfer {
    std::string* body;
    std::size_t max_body;
    bool over_cap = false;
    const std::atomic<bool>* abort;
};

// The body comes in pieces, so the cap is tested against the running total before a piece is
// stored. With a cap of 1048576 and 1048000 bytes held, 576 more still fit and 577 end the
// transfer.
size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body->size() + bytes > transfer->max_body) {
        transfer->over_cap = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer->body->append(data, bytes);
    return bytes;
}

// A non-zero result makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK; a null flag
// never does.
int checkAbort(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    return transfer->abort && transfer->abort->load() ? 1 : 0;
}

// libcurl and its TLS, LDAP and SSH stack are opened by the first request, on its worker
// thread, so a run that asks nothing of the network never loads them.
struct Curl {
    // Members are initialised in this order, and it matters: the entries need the library, started
    // needs global_init, and error reads started.
    SharedLibrary library{"libcurl.so.4", "the HTTP library"};
    decltype(&curl_global_init) global_init = PLATFORM_ENTRY(library, curl_global_init);
    decltype(&curl_global_cleanup) global_cleanup = PLATFORM_ENTRY(library, curl_global_cleanup);
    decltype(&curl_getdate) getdate = PLATFORM_ENTRY(library, curl_getdate);
    decltype(&curl_strequal) strequal = PLATFORM_ENTRY(library, curl_strequal);
    decltype(&curl_easy_init) easy_init = PLATFORM_ENTRY(library, curl_easy_init);
    decltype(&curl_easy_setopt) easy_setopt = PLATFORM_ENTRY(library, curl_easy_setopt);
    decltype(&curl_easy_perform) easy_perform = PLATFORM_ENTRY(library, curl_easy_perform);
    decltype(&curl_easy_getinfo) easy_getinfo = PLATFORM_ENTRY(library, curl_easy_getinfo);
    decltype(&curl_easy_header) easy_header = PLATFORM_ENTRY(library, curl_easy_header);
    decltype(&curl_easy_strerror) easy_strerror = PLATFORM_ENTRY(library, curl_easy_strerror);
    decltype(&curl_easy_cleanup) easy_cleanup = PLATFORM_ENTRY(library, curl_easy_cleanup);
    decltype(&curl_slist_append) slist_append = PLATFORM_ENTRY(library, curl_slist_append);
    decltype(&curl_slist_free_all) slist_free_all = PLATFORM_ENTRY(library, curl_slist_free_all);
    bool started = library.ok() && global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    // Why a request cannot be made, empty once started; logged once.
    std::string error = started        ? ""
                        : library.ok() ? "the HTTP library did not start"
                                       : library.error();

    Curl() {
        if (!started) log::error(error);
    }
    ~Curl() {
        if (started) global_cleanup();
    }
};

// The first call builds the object while other threads asking for it wait. A failed load is kept
// too, so later requests fail with the same error.
const Curl& loadedCurl() {
    static const Curl loaded;
    return loaded;
}

}  // namespace

// A whole number of seconds is tried first: "120" gives now plus two minutes. Other text goes to
// libcurl's date parser, whose -1 for an unreadable date yields no time point.
std::optional<std::chrono::system_clock::time_point> HttpResponse::retryAfter(
    std::chrono::system_clock::time_point now) const {
    if (retry_after.empty()) return std::nullopt;
    long long seconds = 0;
    const char* first = retry_after.data();
    const char* last = first + retry_after.size();
    auto [end, ec] = std::from_chars(first, last, seconds);
    if (ec == std::errc() && end == last && seconds >= 0)
        return now + std::chrono::seconds(seconds);
    const Curl& http = loadedCurl();
    if (!http.started) return std::nullopt;
    time_t date = http.getdate(retry_after.c_str(), nullptr);
    if (date < 0) return std::nullopt;
    return std::chrono::system_clock::from_time_t(date);
}

HttpResponse performHttp(const HttpRequest& request, const HttpLimits& limits,
                         const std::atomic<bool>* abort) {
    HttpResponse response;
    const Curl& http = loadedCurl();
    if (!http.started) {
        response.error = http.error;
        return response;
    }
    CURL* easy = http.easy_init();
    if (!easy) {
        response.error = "the HTTP library could not start a transfer";
        return response;
    }
    Transfer transfer{&response.body, limits.max_body_bytes, false, abort};
    char error_text[CURL_ERROR_SIZE] = {};
    // Options pass through a C variadic call that converts nothing, so numbers must already be
    // long or curl_off_t.
    http.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // A redirect must never reach the local disk: file URLs are taken only as given.
    http.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    http.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    http.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    http.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    http.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits.connect_timeout.count()));
    http.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total_timeout.count()));
    http.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(limits.max_body_bytes));
    // Keeps libcurl from using signals for time-outs, which do not mix with several threads.
    http.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl may write here until easy_cleanup, so the buffer must live as long as the handle.
    http.easy_setopt(easy, CURLOPT_ERRORBUFFER, error_text);
    http.easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
    http.easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // Progress reports are off by default; without this checkAbort would not be called.
    http.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    http.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, checkAbort);
    http.easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    http.easy_setopt(easy, CURLOPT_USERAGENT, "toytrails");
    curl_slist* headers = nullptr;
    if (request.method == "POST") {
        http.easy_setopt(easy, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so request must outlive the transfer.
        http.easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        http.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        if (!request.content_type.empty()) {
            headers = http.slist_append(headers, ("Content-Type: " + request.content_type).c_str());
            http.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        }
    } else if (request.method != "GET") {
        response.error = "unsupported HTTP method " + request.method;
        http.easy_cleanup(easy);
        return response;
    }

    CURLcode code = http.easy_perform(easy);
    if (code == CURLE_OK) {
        // Completed means a reply arrived, not a good one: a 404 also lands here.
        response.completed = true;
        long status = 0;
        http.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        const char* scheme = nullptr;
        http.easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
        // A file read has no status of its own; having read it is success.
        response.status = scheme && http.strequal(scheme, "file") ? 200 : status;
        curl_header* header = nullptr;
        // The -1 asks for the last response of a redirect chain. The handle owns the text, so it
        // is copied before easy_cleanup.
        if (http.easy_header(easy, "Retry-After", 0, CURLH_HEADER, -1, &header) == CURLHE_OK)
            response.retry_after = header->value;
        const char* content_type = nullptr;
        if (http.easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &content_type) == CURLE_OK &&
            content_type)
            response.content_type = content_type;
    } else {
        response.body.clear();
        // A piece refused by collectBody surfaces as a plain write error, so over_cap is needed to
        // tell the reason.
        if (transfer.over_cap || code == CURLE_FILESIZE_EXCEEDED)
            response.error =
                "the reply is larger than " + std::to_string(limits.max_body_bytes / 1024) + " KB";
        else if (code == CURLE_ABORTED_BY_CALLBACK)
            response.error = "the request was cancelled";
        else
            response.error = error_text[0] ? error_text : http.easy_strerror(code);
    }
    http.slist_free_all(headers);
    http.easy_cleanup(easy);
    return response;
}

HttpClient::HttpClient(Engine& engine, HttpLimits limits) : engine_(engine), limits_(limits) {
    engine_.addFrameHook(this);
}

// Once the hook is removed no frame runs a callback. The flag is set before joining so that
// running transfers stop early, and the joins come before the members go because workers read
// limits_ and abort_ and write into their jobs.
HttpClient::~HttpClient() {
    engine_.removeFrameHook(this);
    abort_ = true;
    for (auto& job : jobs_) job->worker.join();
}

// The job sits on the heap, so the worker's raw pointer stays good when ownership moves into the
// list.
void HttpClient::send(HttpRequest request, Callback callback) {
    auto job = std::make_unique<Job>();
    job->callback = std::move(callback);
    Job* raw = job.get();
    raw->worker = std::thread([this, raw, request = std::move(request)] {
        raw->response = performHttp(request, limits_, &abort_);
        // Pairs with the acquire in onFrame: whoever sees the flag set also sees the whole
        // response.
        raw->finished.store(true, std::memory_order_release);
    });
    jobs_.push_back(std::move(job));
}

void HttpClient::get(std::string url, Callback callback) {
    HttpRequest request;
    request.url = std::move(url);
    send(std::move(request), std::move(callback));
}

std::size_t HttpClient::pending() const {
    return jobs_.size();
}

void HttpClient::onFrame() {
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        if (!(*it)->finished.load(std::memory_order_acquire)) {
            ++it;
            continue;
        }
        // The job leaves the list before its callback runs, so pending no longer counts it then.
        std::unique_ptr<Job> job = std::move(*it);
        it = jobs_.erase(it);
        job->worker.join();
        // The callback may send the next request; the list stays valid for that.
        if (job->callback) job->callback(job->response);
    }
}

}  // namespace platform
