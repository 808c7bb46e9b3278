#!/usr/bin/python3
"""A local SMTP server for the mail tests.

Listens on 127.0.0.1 on a free port and prints that port on its first line. Each message it
accepts is written to the folder as NNN.eml (the raw bytes) and NNN.json (envelope sender and
recipients, the decoded headers and the decoded parts). Optional: STARTTLS with a certificate,
login (PLAIN, LOGIN and CRAM-MD5) with one account, recipients it refuses, and recipients whose
messages it mishandles: no answer to the recipient (--stall-rcpt), no answer after taking the whole
message (--stall-data), or the connection closed in the middle of the message (--close-data).
With --starttls refuse it offers STARTTLS and answers it with 454; with --starttls break it answers
220 and then meets the client's TLS handshake with a line of text and closes. --login-in-clear offers the login
without TLS too. A message it did not answer is not saved. Every AUTH command is noted in auth.log,
every STARTTLS in starttls.log and every connection in connections.log. The server stops when its standard
input closes, on SIGTERM, or after --lifetime seconds.
"""
import argparse
import asyncio
import base64
import email
import email.policy
import hashlib
import hmac
import json
import os
import secrets
import signal
import ssl
import sys
import threading

from aiosmtpd.smtp import SMTP, AuthResult


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--folder", required=True)
    p.add_argument("--cert")
    p.add_argument("--key")
    p.add_argument("--user")
    p.add_argument("--password")
    p.add_argument("--refuse", action="append", default=[])
    p.add_argument("--stall-rcpt", action="append", default=[])
    p.add_argument("--stall-data", action="append", default=[])
    p.add_argument("--close-data", action="append", default=[])
    p.add_argument("--starttls", choices=["offer", "refuse", "break"], default="offer")
    p.add_argument("--login-in-clear", action="store_true")
    p.add_argument("--lifetime", type=float, default=300)
    return p.parse_args()


def append(folder, name, line):
    with open(os.path.join(folder, name), "a", encoding="utf-8") as f:
        f.write(line + "\n")


def decoded(raw):
    msg = email.message_from_bytes(raw, policy=email.policy.default)
    headers = {}
    for key in msg.keys():
        headers.setdefault(key, []).append(str(msg[key]))
    parts = []
    for part in msg.walk():
        if part.is_multipart():
            continue
        entry = {"type": part.get_content_type(), "filename": part.get_filename() or ""}
        if part.get_content_maintype() == "text":
            entry["text"] = part.get_content()
        else:
            entry["base64"] = base64.b64encode(part.get_payload(decode=True)).decode("ascii")
        parts.append(entry)
    return {"headers": headers, "parts": parts}


class Handler:
    def __init__(self, args):
        self.args = args
        self.count = 0

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.args.refuse:
            return "550 5.1.1 Mailbox unavailable: " + address
        if address in self.args.stall_rcpt:
            await asyncio.sleep(3600)
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if any(r in self.args.stall_data for r in envelope.rcpt_tos):
            await asyncio.sleep(3600)
        self.count += 1
        base = os.path.join(self.args.folder, "%03d" % self.count)
        raw = envelope.original_content
        with open(base + ".eml", "wb") as f:
            f.write(raw)
        record = {"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos}
        record.update(decoded(raw))
        with open(base + ".json.part", "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False)
        os.replace(base + ".json.part", base + ".json")
        return "250 Message accepted"

    async def auth_CRAM__MD5(self, server, args):
        challenge = "<%s@localhost>" % secrets.token_hex(8)
        answer = await server.challenge_auth(challenge)
        if not isinstance(answer, bytes) or b" " not in answer:
            return AuthResult(success=False, handled=False)
        user, digest = answer.rsplit(b" ", 1)
        expected = hmac.new((self.args.password or "").encode(), challenge.encode(), hashlib.md5).hexdigest()
        ok = user.decode() == self.args.user and hmac.compare_digest(digest.decode(), expected)
        return AuthResult(success=ok, handled=False)


class LoggingSMTP(SMTP):
    def __init__(self, folder, close_data, starttls, *a, **kw):
        self._folder = folder
        self._close_data = close_data
        self._starttls = starttls
        super().__init__(*a, **kw)

    def connection_made(self, transport):
        if not getattr(self, "_counted", False):
            self._counted = True
            append(self._folder, "connections.log", "connection")
        super().connection_made(transport)

    async def smtp_DATA(self, arg):
        if any(r in self._close_data for r in self.envelope.rcpt_tos) and not arg:
            await self.push("354 End data with <CR><LF>.<CR><LF>")
            await self._reader.readuntil(b"\r\n")
            self.transport.close()
            return
        return await super().smtp_DATA(arg)

    async def smtp_STARTTLS(self, arg):
        append(self._folder, "starttls.log", "STARTTLS")
        if not arg and self._starttls == "refuse":
            await self.push("454 4.7.0 TLS not available due to temporary reason")
            return
        if not arg and self._starttls == "break":
            await self.push("220 Ready to start TLS")
            # The client's first handshake bytes are awaited, so that the text reaches it as the
            # answer to its handshake and not as a second reply to STARTTLS.
            await self._reader.read(1)
            self.transport.write(b"this is no TLS handshake\r\n")
            self.transport.close()
            return
        return await super().smtp_STARTTLS(arg)

    async def smtp_AUTH(self, arg):
        append(self._folder, "auth.log", (arg or "").split(" ")[0])
        return await super().smtp_AUTH(arg)


def main():
    args = parse_args()
    tls = None
    if args.cert:
        tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        tls.load_cert_chain(args.cert, args.key)
    handler = Handler(args)

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (args.user is not None and auth_data.login.decode() == args.user
              and auth_data.password.decode() == (args.password or ""))
        return AuthResult(success=ok, handled=False)

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)

    def factory():
        kw = dict(hostname="localhost", tls_context=tls, auth_require_tls=not args.login_in_clear, loop=loop)
        if args.user is not None:
            kw["authenticator"] = authenticator
        else:
            kw["auth_exclude_mechanism"] = ["PLAIN", "LOGIN", "CRAM-MD5"]
        return LoggingSMTP(args.folder, args.close_data, args.starttls, handler, **kw)

    server = loop.run_until_complete(loop.create_server(factory, host="127.0.0.1", port=0))
    print(server.sockets[0].getsockname()[1], flush=True)

    def watch_stdin():
        sys.stdin.read()
        loop.call_soon_threadsafe(loop.stop)

    threading.Thread(target=watch_stdin, daemon=True).start()
    loop.add_signal_handler(signal.SIGTERM, loop.stop)
    loop.call_later(args.lifetime, loop.stop)
    loop.run_forever()
    server.close()


if __name__ == "__main__":
    main()
