#!/usr/bin/env python3
"""Serves the built web page: serve.py DIR [--host HOST] [--port PORT].

Listens on 127.0.0.1 unless told otherwise: pass --host 0.0.0.0 to let a
phone on the same network open it (or forward the port, as below). Prints
the address, then serves until interrupted. Port 0 picks a free port.

A development server, but one a page under test can trust: GET and HEAD of
the files inside DIR only (no listings, nothing a link leads to outside it),
byte ranges, FILE.gz in place of FILE for a browser that takes gzip (as a
web host would), and no client can hold the others off: a request must
arrive whole within a few seconds, and when the connections reach their cap
the one that has waited longest for its request gives way.
"""
import argparse
import asyncio
import email.utils
import mimetypes
import os
import resource
import socket
import sys
import time
import urllib.parse

MAX_CONNECTIONS = 256  # or fewer, to stay well inside the open-file limit
REQUEST_SECONDS = 10  # from a connection's opening (or its previous answer) to a whole request
SEND_SECONDS = 30  # a client that takes no bytes for this long is let go
MAX_REQUEST_BYTES = 16384
CHUNK_BYTES = 65536
BACKLOG = 128  # connections the system holds until the server takes them

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".json": "application/json",
    ".txt": "text/plain; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".ogg": "audio/ogg",
    ".ttf": "font/ttf",
}

REASONS = {200: "OK", 206: "Partial Content", 301: "Moved Permanently", 304: "Not Modified",
           400: "Bad Request", 404: "Not Found", 405: "Method Not Allowed",
           416: "Range Not Satisfiable", 431: "Request Header Fields Too Large",
           503: "Service Unavailable"}


class BadRequest(Exception):
    pass


def content_type(path):
    ext = os.path.splitext(path)[1].lower()
    return TYPES.get(ext) or mimetypes.guess_type(path)[0] or "application/octet-stream"


def parse_request(data):
    """(method, target, headers) of one request's head; BadRequest if malformed."""
    try:
        text = data.decode("iso-8859-1")
    except UnicodeDecodeError as error:
        raise BadRequest() from error
    lines = text.split("\r\n")
    parts = lines[0].split(" ")
    if len(parts) != 3 or not parts[2].startswith("HTTP/1."):
        raise BadRequest()
    headers = {}
    for line in lines[1:]:
        if not line:
            continue
        name, sep, value = line.partition(":")
        if not sep or not name.strip():
            raise BadRequest()
        headers[name.strip().lower()] = value.strip()
    return parts[0], parts[1], parts[2], headers


def parse_range(header, size):
    """(first, last) of a single byte range, None for the whole file, or
    "unsatisfiable". Several ranges are answered with the whole file."""
    unit, _, byte_ranges = header.partition("=")
    if unit.strip().lower() != "bytes" or "," in byte_ranges:
        return None
    first, dash, last = byte_ranges.strip().partition("-")
    if not dash:
        return None
    try:
        if first == "":
            n = int(last)
            if n <= 0:
                return "unsatisfiable"
            return (max(0, size - n), size - 1)
        a = int(first)
        b = int(last) if last else size - 1
    except ValueError:
        return None
    if a >= size:
        return "unsatisfiable"
    if b < a:
        return None
    return (a, min(b, size - 1))


class Site:
    def __init__(self, root):
        self.root = os.path.realpath(root)

    def resolve(self, url_path):
        """The real path of a file inside the site for a request's path, or
        None. Raises BadRequest for a path that is not a path."""
        try:
            path = urllib.parse.unquote(url_path, errors="strict")
        except UnicodeDecodeError as error:
            raise BadRequest() from error
        if "\x00" in path or "\\" in path or not path.startswith("/"):
            raise BadRequest()
        parts = [p for p in path.split("/") if p not in ("", ".")]
        if ".." in parts:
            return None
        real = os.path.realpath(os.path.join(self.root, *parts))
        return real if self.contains(real) else None  # not a link that leads out of the site

    def contains(self, path):
        real = os.path.realpath(path)
        return real == self.root or real.startswith(self.root + os.sep)


def connection_cap():
    """MAX_CONNECTIONS, or fewer where the open-file limit is low: each
    connection takes a socket, and an answer a file too."""
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    want = 4 * MAX_CONNECTIONS
    if soft != resource.RLIM_INFINITY and soft < want:
        soft = want if hard == resource.RLIM_INFINITY else min(want, hard)
        resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard))
    return max(8, min(MAX_CONNECTIONS, (soft - 32) // 2))


class Connection:
    def __init__(self, reader, writer):
        self.reader, self.writer = reader, writer
        self.waiting_since = None  # while it waits for a request
        self.head_only = False  # the request being answered is a HEAD

    def drop(self):
        self.writer.transport.abort()


class Server:
    def __init__(self, site, request_seconds=REQUEST_SECONDS):
        self.site = site
        self.request_seconds = request_seconds
        self.max_connections = connection_cap()
        self.open = set()  # sockets taken and not yet let go
        self.waiting = set()  # connections waiting for a request
        # Set when a connection ends, or starts waiting for a request and so
        # may give way: either can make room at the cap.
        self.room = asyncio.Event()

    async def accept(self, listener):
        """Takes connections one at a time, each only when there is room: at
        the cap, the one that has waited longest for its request gives way
        (or, when every one is busy answering, the next to end)."""
        loop = asyncio.get_running_loop()
        while True:
            while len(self.open) >= self.max_connections:
                if self.waiting:
                    oldest = min(self.waiting, key=lambda c: c.waiting_since)
                    self.waiting.discard(oldest)
                    oldest.drop()
                self.room.clear()
                await self.room.wait()
            sock, _ = await loop.sock_accept(listener)
            self.open.add(sock)
            asyncio.create_task(self.connection(sock))

    async def connection(self, sock):
        conn = None
        try:
            reader, writer = await asyncio.open_connection(sock=sock, limit=MAX_REQUEST_BYTES)
            conn = Connection(reader, writer)
            while await self.one_request(conn):
                pass
        except (ConnectionError, asyncio.TimeoutError, asyncio.IncompleteReadError,
                asyncio.LimitOverrunError):
            pass
        finally:
            if conn:
                self.waiting.discard(conn)
                conn.drop()
            else:
                sock.close()
            self.open.discard(sock)
            self.room.set()

    async def read_head(self, conn):
        conn.waiting_since = time.monotonic()
        self.waiting.add(conn)
        self.room.set()
        try:
            return await asyncio.wait_for(conn.reader.readuntil(b"\r\n\r\n"),
                                          self.request_seconds)
        finally:
            self.waiting.discard(conn)

    async def one_request(self, conn):
        """Answers one request; True when the connection stays open for more."""
        conn.head_only = False
        try:
            head = await self.read_head(conn)
        except asyncio.LimitOverrunError:
            await self.send_error(conn, 431, False)
            return False
        except asyncio.IncompleteReadError:
            return False
        try:
            method, target, version, headers = parse_request(head[:-4])
            if method not in ("GET", "HEAD"):
                await self.send_error(conn, 405, False, {"Allow": "GET, HEAD"})
                return False
            conn.head_only = method == "HEAD"
            if "content-length" in headers or "transfer-encoding" in headers:
                raise BadRequest()  # no body is taken
            url = urllib.parse.urlsplit(target)
            path = self.site.resolve(url.path)
        except BadRequest:
            await self.send_error(conn, 400, False)
            return False
        keep = version == "HTTP/1.1" and headers.get("connection", "").lower() != "close"
        if path is not None and os.path.isdir(path):
            if not url.path.endswith("/"):
                location = url.path + "/" + ("?" + url.query if url.query else "")
                await self.send(conn, 301, {"Location": location, "Content-Length": "0"}, keep)
                return keep
            path = os.path.join(path, "index.html")  # a folder shows its page, never a listing
        if path is None or not os.path.isfile(path):
            await self.send_error(conn, 404, keep)
            return keep
        await self.send_file(conn, path, headers, keep)
        return keep

    async def send(self, conn, status, headers, keep, body=b""):
        # An answer to HEAD has the headers of a GET's but no body.
        lines = [f"HTTP/1.1 {status} {REASONS[status]}",
                 f"Date: {email.utils.formatdate(usegmt=True)}",
                 # Revalidate every time: the service worker does the caching.
                 "Cache-Control: no-cache",
                 f"Connection: {'keep-alive' if keep else 'close'}"]
        lines += [f"{k}: {v}" for k, v in headers.items()]
        head_only = conn.head_only
        conn.writer.write(("\r\n".join(lines) + "\r\n\r\n").encode("iso-8859-1") +
                     (b"" if head_only else body))
        await asyncio.wait_for(conn.writer.drain(), SEND_SECONDS)

    async def send_error(self, conn, status, keep, headers=None):
        body = f"{status} {REASONS[status]}\n".encode()
        await self.send(conn, status, {**(headers or {}), "Content-Type": "text/plain",
                                         "Content-Length": str(len(body))}, keep, body)

    async def send_file(self, conn, path, headers, keep):
        ranged = "range" in headers
        # FILE.gz in its place where the browser takes gzip (a range is of the file itself).
        gz = not ranged and "gzip" in headers.get("accept-encoding", "") and \
            os.path.isfile(path + ".gz") and self.site.contains(path + ".gz")
        try:
            f = open(path + ".gz" if gz else path, "rb")
        except OSError:
            await self.send_error(conn, 404, keep)
            return
        with f:
            size = os.fstat(f.fileno()).st_size
            out = {"Content-Type": content_type(path), "Accept-Ranges": "bytes",
                   "Last-Modified": email.utils.formatdate(os.fstat(f.fileno()).st_mtime,
                                                           usegmt=True)}
            if gz:
                out["Content-Encoding"] = "gzip"
                out["Vary"] = "Accept-Encoding"
            status, first, last = 200, 0, size - 1
            if ranged:
                span = parse_range(headers["range"], size)
                if span == "unsatisfiable":
                    await self.send_error(conn, 416, keep, {"Content-Range": f"bytes */{size}"})
                    return
                if span:
                    status, (first, last) = 206, span
                    out["Content-Range"] = f"bytes {first}-{last}/{size}"
            out["Content-Length"] = str(last - first + 1)
            await self.send(conn, status, out, keep)
            if conn.head_only:
                return
            f.seek(first)
            left = last - first + 1
            while left > 0:
                chunk = f.read(min(CHUNK_BYTES, left))
                if not chunk:
                    raise ConnectionError("the file shrank")
                conn.writer.write(chunk)
                await asyncio.wait_for(conn.writer.drain(), SEND_SECONDS)
                left -= len(chunk)


def lan_address():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        try:
            s.connect(("192.0.2.1", 9))  # no packet is sent: this only picks the route
            return s.getsockname()[0]
        except OSError:
            return None


async def serve(args):
    server = Server(Site(args.dir), args.request_seconds)
    try:
        family = socket.getaddrinfo(args.host, args.port, type=socket.SOCK_STREAM)[0][0]
        listener = socket.create_server((args.host, args.port), family=family, backlog=BACKLOG)
    except OSError as error:
        taken = error.errno in (98, 48, 10048)  # EADDRINUSE on Linux, macOS, Windows
        why = f"port {args.port} is taken" if taken else f"cannot listen there ({error.strerror})"
        print(f"serve.py: {args.host}:{args.port}: {why}; pick another with --port"
              " (make serve PORT=...)", file=sys.stderr, flush=True)
        return 1
    listener.setblocking(False)
    port = listener.getsockname()[1]
    shown = args.host if args.host not in ("0.0.0.0", "") else (lan_address() or "127.0.0.1")
    print(f"Valquen is at http://{shown}:{port}/", flush=True)
    if args.host == "127.0.0.1":
        print("(this machine only; a phone on the same network: make serve HOST=0.0.0.0, or over"
              f" USB: adb reverse tcp:{port} tcp:{port} and open http://127.0.0.1:{port}/)",
              flush=True)
    with listener:
        await server.accept(listener)
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dir")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--request-seconds", type=float, default=REQUEST_SECONDS,
                        help="how long a connection may take to send a whole request")
    args = parser.parse_args()
    if not os.path.isdir(args.dir):
        print(f"serve.py: {args.dir}: no such folder (make web builds it)", file=sys.stderr)
        return 1
    try:
        return asyncio.run(serve(args))
    except KeyboardInterrupt:
        return 0


if __name__ == "__main__":
    sys.exit(main())
