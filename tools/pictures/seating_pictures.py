#!/usr/bin/python3
"""Draws the seating plan editor's small pictures (32 x 32 PNG) into resources/seating.

Run from the repository's top folder: tools/pictures/seating_pictures.py
"""
import os
import struct
import zlib

SIZE = 32
OUT = os.path.join("resources", "seating")


class Canvas:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        self.rect(x0, y0, x1, y0, c)
        self.rect(x0, y1, x1, y1, c)
        self.rect(x0, y0, x0, y1, c)
        self.rect(x1, y0, x1, y1, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            for dx in range(width):
                for dy in range(width):
                    self.dot(x + dx - width // 2, y + dy - width // 2, c)

    def save(self, name):
        raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png)


BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
RED = (220, 0, 0, 255)
GREY = (128, 128, 128, 255)
LIGHT = (200, 200, 200, 255)
BLUE = (40, 70, 170, 255)
YELLOW = (250, 220, 90, 255)


def pointer():
    # Four arrows around the centre: the hot spot of a custom pointer is its middle.
    c = Canvas()
    c.line(16, 3, 16, 29, BLACK, 2)
    c.line(3, 16, 29, 16, BLACK, 2)
    for k in range(1, 5):
        c.line(16 - k, 3 + k, 16 + k, 3 + k, BLACK)
        c.line(16 - k, 29 - k, 16 + k, 29 - k, BLACK)
        c.line(3 + k, 16 - k, 3 + k, 16 + k, BLACK)
        c.line(29 - k, 16 - k, 29 - k, 16 + k, BLACK)
    c.save("pointer")


def student_drag():
    # A name card.
    c = Canvas()
    c.rect(4, 9, 27, 22, WHITE)
    c.frame(4, 9, 27, 22, BLACK)
    c.rect(7, 13, 24, 14, BLUE)
    c.rect(7, 17, 19, 18, GREY)
    c.save("student_drag")


def x_drag():
    c = Canvas()
    c.rect(6, 6, 25, 25, WHITE)
    c.frame(6, 6, 25, 25, BLACK)
    c.line(10, 10, 21, 21, RED, 3)
    c.line(21, 10, 10, 21, RED, 3)
    c.save("x_drag")


def trash():
    c = Canvas()
    c.rect(7, 5, 24, 7, GREY)
    c.rect(13, 2, 18, 4, GREY)
    c.rect(9, 9, 22, 29, LIGHT)
    c.frame(9, 9, 22, 29, GREY)
    for x in (12, 16, 19):
        c.rect(x, 12, x, 26, GREY)
    c.save("trash")


def saving():
    # A diskette.
    c = Canvas()
    c.rect(4, 4, 27, 27, BLUE)
    c.rect(9, 4, 22, 12, LIGHT)
    c.rect(18, 6, 20, 10, BLUE)
    c.rect(8, 17, 23, 27, WHITE)
    c.rect(10, 20, 21, 20, GREY)
    c.rect(10, 23, 21, 23, GREY)
    c.save("saving")


def printing():
    c = Canvas()
    c.rect(9, 3, 22, 12, WHITE)
    c.frame(9, 3, 22, 12, GREY)
    c.rect(3, 12, 28, 23, LIGHT)
    c.frame(3, 12, 28, 23, GREY)
    c.rect(24, 15, 25, 16, YELLOW)
    c.rect(9, 20, 22, 29, WHITE)
    c.frame(9, 20, 22, 29, GREY)
    c.rect(11, 23, 20, 23, BLACK)
    c.rect(11, 26, 18, 26, BLACK)
    c.save("printing")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for draw in (pointer, student_drag, x_drag, trash, saving, printing):
        draw()
