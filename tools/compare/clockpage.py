"""A loopback page that answers every request (GET or HEAD, any path) with the same Date header,
so the game's network clock reads one fixed time. Run alone: clockpage.py [DATE]; it prints its port."""
import email.utils
import http.server
import threading
from datetime import datetime, timezone

# The same instant as the faketime the game runs under.
FIXED = datetime(2026, 12, 29, 8, 0, 0, tzinfo=timezone.utc)


class _Handler(http.server.BaseHTTPRequestHandler):
    date = email.utils.format_datetime(FIXED, usegmt=True)

    def date_time_string(self, timestamp=None):
        return self.date

    def _answer(self, body):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", "2")
        self.end_headers()
        if body:
            self.wfile.write(b"ok")

    def do_GET(self):
        self.server.requests += 1
        self._answer(True)

    def do_HEAD(self):
        self._answer(False)

    def log_message(self, *args):
        pass


class ClockPage:
    """Serves on 127.0.0.1 at a free port from construction until stop()."""

    def __init__(self):
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), _Handler)
        self.server.requests = 0
        self.port = self.server.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    @property
    def requests(self):
        return self.server.requests

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


if __name__ == "__main__":
    page = ClockPage()
    print(page.url, _Handler.date, flush=True)
    try:
        page.thread.join()
    except KeyboardInterrupt:
        page.stop()
