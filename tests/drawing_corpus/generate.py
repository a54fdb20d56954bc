#!/usr/bin/env python3
"""Writes cases.txt: one drawing per line, settings then the expression.

The corpus pins the drawings of every renderer, every quotient condition and the main
display settings, so that a change meant to leave the drawings alone can prove it did.
Run it again only to extend the corpus; its output is seeded and stable.
"""
import random

rng = random.Random(20261212)


def num(whole, frac=0, lead_nonzero=True):
    digits = [str(rng.randint(1 if lead_nonzero and i == 0 and whole > 1 else 0, 9))
              for i in range(whole)]
    text = "".join(digits) or "0"
    if frac:
        text += "." + "".join(str(rng.randint(0, 9)) for _ in range(frac))
    return text


def pair(op, a_whole, a_frac, b_whole, b_frac):
    a = num(a_whole, a_frac)
    b = num(b_whole, b_frac)
    if op == "-" and float(a) < float(b):
        a, b = b, a
    if op == "/" and float(b) == 0:
        b = "7"
    return f"{a}{op}{b}="


SETTINGS = [
    "",
    "QQ_FLAG=1",
    "KURIAGARI=0 KURISAGARI=0",
    "KAIGYO_FLAG=1",
    "DSP_CL_TYPE=1",
    "RENDOFLAG=0",
    "SYOUPTLNDSP=1 QQ_FLAG=1",
    "SHOU0_DSP=1",
    "PANELFLAG=1",
    "FONTSIZE=24",
    "STEPFLAG=1",
]

cases = []

# Fixed cases that have shown faults or are named in the classroom material.
fixed = [
    ("", "123+989="), ("", "999+1="), ("", "0.25+0.75="), ("", "1.25+3.8="),
    ("", "1000-1="), ("", "1000-999="), ("", "10.5-0.75="), ("", "123*45="),
    ("", "99999999999*99999999999="), ("", "0.25*0.4="), ("MulSplitZeros=1", "1200*340="),
    ("", "100/7="), ("", "6.1/0.3="), ("", "1/3="), ("", "2/3="), ("DivCancelZeros=1", "1200/300="),
    ("SHOU_ITI=1 POINTMAX=2", "1.96/1="), ("SHOU_ITI=1 POINTMAX=2", "9.96/1="),
    ("SHOU_ITI=1 POINTMAX=3", "0.995/1="), ("SHOU_ITI=1 POINTMAX=1", "2000/3="),
    ("SHOU_ITI=2", "1/8="), ("SHOU_ITI=2", "1/7="), ("SHOU_ITI=0 POINTMAX=2", "2/3="),
    ("PartialSumAdd=1", "456+789="), ("PaiKeta=5", "p*2="),
]
cases += fixed

kinds = [
    ("+", "", [(3, 0, 3, 0), (6, 0, 4, 0), (1, 0, 1, 0), (12, 0, 9, 0)]),
    ("+", "PartialSumAdd=1", [(3, 0, 3, 0), (5, 0, 2, 0)]),
    ("+", "", [(2, 2, 1, 1), (3, 1, 2, 3), (0, 2, 1, 2)]),
    ("-", "", [(3, 0, 3, 0), (4, 0, 3, 0), (6, 0, 2, 0), (2, 0, 1, 0)]),
    ("-", "", [(2, 2, 1, 1), (3, 1, 2, 3), (1, 3, 0, 2)]),
    ("*", "", [(3, 0, 2, 0), (2, 0, 1, 0), (6, 0, 3, 0), (4, 0, 4, 0)]),
    ("*", "MulSplitZeros=1", [(3, 0, 2, 0), (4, 0, 3, 0)]),
    ("*", "", [(1, 2, 1, 1), (2, 1, 0, 2), (3, 2, 2, 1)]),
    ("/", "", [(3, 0, 1, 0), (4, 0, 2, 0), (5, 0, 2, 0), (2, 0, 3, 0)]),
    ("/", "DivCancelZeros=1", [(4, 0, 2, 0), (5, 0, 3, 0)]),
    ("/", "", [(1, 1, 1, 1), (2, 2, 0, 1), (3, 1, 1, 2), (0, 3, 1, 0)]),
]
quotient_conditions = [
    "SHOU_ITI=0 POINTMAX=0", "SHOU_ITI=0 POINTMAX=2", "SHOU_ITI=1 POINTMAX=1",
    "SHOU_ITI=1 POINTMAX=3", "SHOU_ITI=2",
]

while len(cases) < 520:
    op, extra, shapes = rng.choice(kinds)
    shape = rng.choice(shapes)
    expr = pair(op, *shape)
    parts = [extra, rng.choice(SETTINGS)]
    if op == "/":
        parts.append(rng.choice(quotient_conditions))
    settings = " ".join(p for p in parts if p)
    cases.append((settings, expr))

with open("cases.txt", "w") as out:
    for settings, expr in cases:
        out.write(f"{settings}|{expr}\n")
