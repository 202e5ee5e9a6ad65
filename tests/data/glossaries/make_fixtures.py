#!/usr/bin/env python3
"""Writes the glossary fixtures of this folder. Run it from anywhere; the files it
writes are committed, so the tests do not need Python."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))


def lines(*rows, end=True):
    text = "\r\n".join(rows)
    return text + "\r\n" if end else text


def ansi(text):
    return text.encode("cp1252")


def utf16le(text):
    return b"\xff\xfe" + text.encode("utf-16-le")


def utf16be(text):
    return b"\xfe\xff" + text.encode("utf-16-be")


def utf8(text):
    return b"\xef\xbb\xbf" + text.encode("utf-8")


HEADER = ["Anna Ek", "Djur och mat", "Svenska", "Engelska"]
QUESTIONS = ["1", "Vad heter %word på %to?", "0", ""]

V23 = lines("Lexicor 2.3", *HEADER, "3", *QUESTIONS, "",
            "1 0", "hund * jycke", "dog", "djur",
            "0 1", "katt [djur]", "cat", "",
            "1 1", "smörgås", "sandwich", "mat")

FILES = {
    "v1.gls": ansi(lines("Lexicor 1", *HEADER, "2", "", "hund", "dog", "katt", "cat")),
    "v12.gls": ansi(lines("Lexicor 1.2", *HEADER, "2", "", "!hund", "dog", "katt", "!cat")),
    "v20.gls": ansi(lines("Lexicor 2.0", *HEADER, "2", "", "1", "hund", "dog", "0", "katt",
                          "cat")),
    "v23-ansi.gls": ansi(V23),
    "v23-utf16le.gls": utf16le(V23.replace("cat", "кошка")),
    "v23-utf16be.gls": utf16be(V23),
    "v23-utf8.gls": utf8(V23),
    "v23-mini.gls": ansi(lines("Lexicor 2.3-mini", *HEADER, "2", *QUESTIONS, "",
                               "hund", "dog", "djur", "katt", "cat", "")),
    "v23-micro.gls": ansi(lines("Lexicor 2.3-micro", *HEADER, "2", *QUESTIONS, "",
                                "hund", "dog", "katt", "cat")),
    # Unknown versions are read with the 2.3 layout.
    "v24.gls": ansi(V23.replace("Lexicor 2.3", "Lexicor 2.4", 1)),
    "v23-trailing-space.gls": ansi(V23.replace("Lexicor 2.3", "Lexicor 2.3 ", 1)),
    # Ends in the middle of the third entry.
    "v23-truncated.gls": ansi(lines("Lexicor 2.3", *HEADER, "3", *QUESTIONS, "",
                                    "1 0", "hund", "dog", "djur",
                                    "0 1", "katt", "cat", "",
                                    "1 1", "smörgås", end=False)),
    # The count is only a hint: more or fewer entries than it says, or no number.
    "count-too-high.gls": ansi(lines("Lexicor 2.0", *HEADER, "5", "", "0", "a", "x", "0", "b",
                                     "y", "0", "c", "z")),
    "count-too-low.gls": ansi(lines("Lexicor 2.0", *HEADER, "2", "", "0", "a", "x", "0", "b",
                                    "y", "0", "c", "z")),
    "count-garbage.gls": ansi(lines("Lexicor 2.0", *HEADER, "many", "", "0", "a", "x")),
    "count-huge.gls": ansi(lines("Lexicor 2.0", *HEADER, "99999999999999", "", "0", "a", "x")),
    # Two empty words, and words that become empty once normalised, are dropped.
    # A control inside brackets makes the comment empty, and it goes too.
    "empty-words.gls": ansi(lines("Lexicor 2.0", *HEADER, "4", "", "0", "", "", "0", " * ",
                                  "[ ]", "0", "", "ensam", "0", "a", "x", "0", "\t[\x01]", "",
                                  "0", "kon [\t]", "cow")),
    # A number line that loses characters on its way to ANSI.
    "lossy-count.gls": utf16le(lines("Lexicor 2.3", *HEADER, "1ж", *QUESTIONS, "",
                                     "1 0", "hund", "dog", "")),
    # UTF-16 without its mark reads as ANSI, so it is not recognised.
    "utf16-no-mark.gls": ("Lexicor 2.0\r\nx\r\n").encode("utf-16-le"),
    "nul-in-word.gls": ansi(lines("Lexicor 2.0", *HEADER, "1", "", "0", "hu\0nd", "do\0g")),
    # A backslash survives as it is; a TAB in a note is a control and becomes a space.
    "backslash.gls": ansi(lines("Lexicor 2.3", "C:\\Anna", *HEADER[1:], "1", *QUESTIONS, "",
                                "0 0", "a\\b", "x", "tab\there")),
    # Entries 0, 2 and 3 share "hund"; 1 and 4 share "cat" (their notes are equal).
    "duplicates.gls": ansi(lines("Lexicor 2.3-mini", *HEADER, "5", *QUESTIONS, "",
                                 "hund", "dog", "", "katt", "cat", "", "jycke * hund", "hound",
                                 "", "hund", "dog", "annan", "kisse", "cat", "")),
    "wordquiz.wq": ansi(lines("WordQuiz", "x=1", "[Options]", "  [vocabulary]  ",
                              "Svenska [sv]", "Engelska", "hund [n]", "dog", "", "",
                              "hund [n]", "dog", "katt", "cat", "ensam", end=False)),
    "wordquiz-no-vocabulary.wq": ansi(lines("WordQuiz", "x=1", "hund", "dog")),
    "plain.txt": ansi(lines("hund", "dog", "katt", "cat")),
    "plain-gaps.txt": ansi(lines("hund", "", "", "cat", "udda", end=False)),
    # As a Linux editor saves it: UTF-8 without a mark, LF line ends.
    "plain-utf8.txt": "häst\nhorse\nsmörgås\nsandwich\n".encode("utf-8"),
    "plain-ansi.txt": ansi(lines("häst", "horse", "smörgås", "sandwich")),
    # A glossary without a mark is ANSI even when its bytes would be well-formed UTF-8.
    "v20-utf8-bytes.gls": lines("Lexicor 2.0", *HEADER, "1", "", "0", "häst", "horse",
                                end=False).encode("utf-8"),
    "empty.txt": b"",
}


def main():
    for name, data in FILES.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
