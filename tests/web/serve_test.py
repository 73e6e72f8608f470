#!/usr/bin/env python3
"""serve.py against what a development server meets: a flood of idle,
half-sent requests, paths that lead out of the site or are not paths,
folders, byte ranges and a port already taken. Loopback only; every socket
has a timeout and the flood is a fixed 1,000 connections. What is timed is
told apart by margins a loaded machine stays well inside (WAIT_SECONDS).

    serve_test.py [PATH_TO_SERVE_PY]
"""
import os
import re
import resource
import socket
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "../../platform/web/serve.py")
LOOPBACK = "127.0.0.1"
SONG = bytes(range(256)) * 40  # 10,240 bytes, each byte telling its offset
REQUEST_SECONDS = 1.5
# How long a client waits for what must come: an answer, a connection.
WAIT_SECONDS = 30


def limit_files():
    # A low open-file limit, as some systems give a shell (256 on macOS).
    resource.setrlimit(resource.RLIMIT_NOFILE, (256, 256))


def start_server(site, *extra):
    server = subprocess.Popen([sys.executable, SERVE, site, "--port", "0", *extra],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                              preexec_fn=limit_files)
    line = server.stdout.readline()
    m = re.search(r"http://127\.0\.0\.1:(\d+)/", line)
    if not m:
        server.kill()
        raise RuntimeError("serve.py printed no address: " + line + server.stderr.read())
    return server, int(m.group(1))


def exchange(port, request, timeout=WAIT_SECONDS):
    """Sends raw request bytes; returns (status, headers, body) of the answer."""
    with socket.create_connection((LOOPBACK, port), timeout=timeout) as s:
        s.sendall(request)
        data = b""
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
            head, sep, body = data.partition(b"\r\n\r\n")
            if sep:
                length = re.search(rb"(?i)content-length: *(\d+)", head)
                if length and len(body) >= int(length.group(1)):
                    break
    head, _, body = data.partition(b"\r\n\r\n")
    lines = head.decode("iso-8859-1").split("\r\n")
    status = int(lines[0].split(" ")[1])
    headers = {k.lower(): v.strip() for k, _, v in (ln.partition(":") for ln in lines[1:])}
    return status, headers, body


def get(port, path, *header_lines, method="GET"):
    extra = "".join(h + "\r\n" for h in header_lines)
    request = f"{method} {path} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n{extra}\r\n"
    return exchange(port, request.encode("iso-8859-1"))


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = cls.tmp.name
        site = os.path.join(root, "site")
        os.makedirs(os.path.join(site, "sounds"))
        os.makedirs(os.path.join(site, "sprites"))
        with open(os.path.join(site, "index.html"), "w") as f:
            f.write("<!doctype html><title>page</title>")
        with open(os.path.join(site, "sounds", "song.ogg"), "wb") as f:
            f.write(SONG)
        with open(os.path.join(root, "secret.txt"), "w") as f:
            f.write("outside the site")
        os.symlink(os.path.join(root, "secret.txt"), os.path.join(site, "out.txt"))
        os.symlink(root, os.path.join(site, "up"))
        os.symlink(os.path.join(site, "index.html"), os.path.join(site, "same.html"))
        cls.site = site
        cls.server, cls.port = start_server(site, "--request-seconds", str(REQUEST_SECONDS))

    @classmethod
    def tearDownClass(cls):
        cls.server.kill()
        _, err = cls.server.communicate(timeout=10)
        cls.tmp.cleanup()
        assert "Traceback" not in err, err

    def test_files_inside_the_site_are_served(self):
        for path, expected in [("/", b"<!doctype"), ("/index.html", b"<!doctype"),
                               ("/index.html?v=12", b"<!doctype"), ("/same.html", b"<!doctype"),
                               ("/sounds/song.ogg", SONG)]:
            with self.subTest(path=path):
                status, _, body = get(self.port, path)
                self.assertEqual(status, 200)
                self.assertTrue(body.startswith(expected))

    def test_nothing_outside_the_site(self):
        for path in ["/out.txt", "/up/secret.txt", "/../secret.txt", "/%2e%2e/secret.txt",
                     "/sounds/../../secret.txt", "/missing.txt"]:
            with self.subTest(path=path):
                status, _, body = get(self.port, path)
                self.assertEqual(status, 404)
                self.assertNotIn(b"outside the site", body)

    def test_a_folder_is_never_listed(self):
        status, headers, _ = get(self.port, "/sounds")
        self.assertEqual(status, 301)
        self.assertEqual(headers["location"], "/sounds/")
        status, _, body = get(self.port, "/sounds/")
        self.assertEqual(status, 404)
        self.assertNotIn(b"song.ogg", body)

    def test_bad_paths_are_a_clean_400(self):
        for path in ["/%00", "/index.html%00.txt", "/sounds/%00/song.ogg", "/%ff%fe",
                     "/a%5cb", "index.html"]:
            with self.subTest(path=path):
                status, _, _ = get(self.port, path)
                self.assertEqual(status, 400)
        for raw in [b"GARBAGE\r\n\r\n", b"GET / HTTP/1.1\r\nno colon here\r\n\r\n",
                    b"GET / SPDY/9\r\n\r\n"]:
            with self.subTest(raw=raw):
                self.assertEqual(exchange(self.port, raw)[0], 400)
        self.assertEqual(get(self.port, "/", method="POST")[0], 405)
        self.assertEqual(get(self.port, "/")[0], 200)  # and it still serves

    def test_ranges(self):
        n = len(SONG)
        cases = [("bytes=10-19", 206, SONG[10:20], f"bytes 10-19/{n}"),
                 ("bytes=10000-", 206, SONG[10000:], f"bytes 10000-{n - 1}/{n}"),
                 ("bytes=-5", 206, SONG[-5:], f"bytes {n - 5}-{n - 1}/{n}"),
                 ("bytes=0-99999", 206, SONG, f"bytes 0-{n - 1}/{n}"),
                 ("bytes=0-1,5-6", 200, SONG, None),
                 ("lines=1-2", 200, SONG, None)]
        for range_header, status, body, content_range in cases:
            with self.subTest(range=range_header):
                got, headers, data = get(self.port, "/sounds/song.ogg", "Range: " + range_header)
                self.assertEqual(got, status)
                self.assertEqual(data, body)
                self.assertEqual(headers.get("content-range"), content_range)
        status, headers, _ = get(self.port, "/sounds/song.ogg", f"Range: bytes={n}-")
        self.assertEqual(status, 416)
        self.assertEqual(headers["content-range"], f"bytes */{n}")

    def test_head_has_no_body(self):
        status, headers, body = get(self.port, "/sounds/song.ogg", method="HEAD")
        self.assertEqual((status, headers["content-length"], body), (200, str(len(SONG)), b""))

    def test_idle_half_sent_requests_do_not_shut_others_out(self):
        # A server of its own whose idle connections are let go only after
        # far longer than the test waits: the answer can only come from the
        # connections at the cap giving way, however slow the machine.
        server, port = start_server(self.site, "--request-seconds", str(20 * WAIT_SECONDS))
        idle = []
        try:
            for _ in range(1000):
                s = socket.create_connection((LOOPBACK, port), timeout=WAIT_SECONDS)
                s.sendall(b"GET /index.html HTTP/1.1\r\nHost: x\r\n")  # and never the end
                idle.append(s)
            status, _, body = get(port, "/sounds/song.ogg")
            self.assertEqual((status, body), (200, SONG))
        finally:
            for s in idle:
                s.close()
            server.kill()
            _, err = server.communicate(timeout=WAIT_SECONDS)
        self.assertNotIn("Traceback", err)

    def test_a_request_that_never_ends_is_let_go(self):
        with socket.create_connection((LOOPBACK, self.port), timeout=WAIT_SECONDS) as s:
            s.sendall(b"GET / HTTP/1.1\r\nHost: x\r\n")
            start = time.monotonic()
            self.assertEqual(s.recv(100), b"")  # closed by the server
            # Before the server's own default of 10 s: the option let it go.
            self.assertLess(time.monotonic() - start, REQUEST_SECONDS + 6)


class TakenPortTest(unittest.TestCase):
    def test_a_taken_port_is_said_in_one_line(self):
        with socket.socket() as taken, tempfile.TemporaryDirectory() as site:
            taken.bind((LOOPBACK, 0))
            taken.listen(1)
            port = taken.getsockname()[1]
            run = subprocess.run([sys.executable, SERVE, site, "--port", str(port)],
                                 capture_output=True, text=True, timeout=WAIT_SECONDS)
        # 1, the status `make serve` ends quietly on: the line below says why.
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stdout, "")
        lines = run.stderr.strip().split("\n")
        self.assertEqual(len(lines), 1, run.stderr)
        self.assertIn(f"port {port} is taken", lines[0])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
