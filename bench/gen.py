#!/usr/bin/env python3
"""Writes large valid ZUV programs for the speed and memory measurements.

Two kinds, both deterministic for a given seed:

  stream  N statements spread over a fixed set of functions (parameters, locals of every
          type, arithmetic in angle brackets, if statements and if chains, the three loops
          with break and continue, calls, floats). The declared names do not grow with N,
          so the translator's memory should not either. With --straight the bodies are
          straight-line code only (no if statements or loops).
  names   about N distinct names: N/2 globals and N/2 functions, each function using
          globals picked at random over the whole table and calling an earlier function.
          This is the program that shows how the symbol queries scale.

Every statement stands on its own line, tokens separated by blanks, so that no line end
joins two words. Usage:

  gen.py stream N [-o FILE] [--seed S] [--funcs F] [--straight]
  gen.py names N [-o FILE] [--seed S]
"""

import argparse
import random
import sys

# Function kinds of the stream program: return type, type of the first parameter, the
# local that holds a value of that type, and the call's value form.
KINDS = [
    ("int", "int", "a"),
    ("lint", "lint", "n"),
    ("float", "float", "f"),
    ("none", "int", None),
]
KIND_PREFIX = ["fi", "fl", "ff", "fv"]

# Floating literals come from a small fixed set: each distinct text is one constant in
# the data pool, which would otherwise grow with N.
FLOATS = ["0.5", "1.5", "2.25", "0.125", "3.75"]
DFLOATS = ["0.25", "1.75", "2.5"]


class Writer:
    """Collects lines and counts statements (lines that end with ; { or })."""

    def __init__(self, out):
        self.out = out
        self.buf = []
        self.statements = 0

    def line(self, depth, text):
        self.buf.append("  " * depth + text + "\n")
        if text.rstrip().endswith((";", "{", "}")):
            self.statements += 1
        if len(self.buf) >= 4096:
            self.flush()

    def comment(self, depth, text):
        self.buf.append("  " * depth + "' " + text + " '\n")

    def flush(self):
        self.out.write("".join(self.buf))
        self.buf.clear()


class StreamGen:
    def __init__(self, w, rng, n, funcs, straight):
        self.w = w
        self.straight = straight
        self.rng = rng
        self.n = n
        self.funcs = funcs
        self.globals_int = ["gi%d" % i for i in range(8)]

    # ---- names visible in a function body

    def ints(self, in_func):
        base = ["a", "b", "k"]
        return base + ["p2"] if in_func else base

    def fname(self, k):
        return "%s%d" % (KIND_PREFIX[k % len(KINDS)], k)

    # ---- pieces of expressions

    def int_operand(self, in_func):
        r = self.rng.random()
        if r < 0.55:
            return self.rng.choice(self.ints(in_func))
        if r < 0.75:
            return self.rng.choice(self.globals_int)
        return str(self.rng.randint(1, 99))

    def int_expr(self, in_func, depth=0):
        """An int value: an operand or an operation in angle brackets (nested up to 2)."""
        if depth >= 2 or self.rng.random() < 0.35:
            return self.int_operand(in_func)
        op = self.rng.choice("+-*/%")
        left = self.int_expr(in_func, depth + 1)
        right = self.int_operand(in_func)
        if op in "/%":
            right = str(self.rng.randint(2, 9))  # no division by a value that may be zero
        if left.isdigit() and right.isdigit():
            left = self.rng.choice(self.ints(in_func))  # two literals would be lint arithmetic
        return "< %s %s %s >" % (left, op, right)

    def call_args(self, k, in_func):
        first = KINDS[k % len(KINDS)][1]
        if first == "int":
            a1 = self.int_expr(in_func, 1)
        elif first == "lint":
            a1 = self.rng.choice(["n", "gl0", str(self.rng.randint(1, 70000))])
        else:
            a1 = self.rng.choice(["f", "gf0", self.rng.choice(FLOATS)])
        return "%s ( %s , %s )" % (self.fname(k), a1, self.int_operand(in_func))

    def condition(self, in_func):
        op = self.rng.choice(["==", "!=", "<<", ">>", "<=", ">="])
        r = self.rng.random()
        if r < 0.7:
            return "( %s %s %s )" % (self.rng.choice(self.ints(in_func)), op, self.int_operand(in_func))
        if r < 0.85:
            return "( %s %s %s )" % (self.int_expr(in_func, 1), op, self.rng.choice(self.ints(in_func)))
        if r < 0.95:
            return "( f %s %s )" % (op, self.rng.choice(FLOATS))
        return "( n %s %d )" % (op, self.rng.randint(0, 100000))

    def conditions(self, in_func):
        parts = [self.condition(in_func)]
        while len(parts) < 3 and self.rng.random() < 0.3:
            parts.append(self.rng.choice(["&", "|"]))
            parts.append(self.condition(in_func))
        return " ".join(parts)

    # ---- statements; each returns the number of statements written

    def simple(self, d, in_func, in_loop):
        w, rng = self.w, self.rng
        r = rng.random()
        if r < 0.30:
            w.line(d, "%s = %s ;" % (rng.choice(self.ints(in_func)[:3]), self.int_expr(in_func)))
        elif r < 0.38:
            w.line(d, "n = < n %s %s > ;" % (rng.choice("+-*"), rng.choice(["n", "gl0", "3", "70000"])))
        elif r < 0.46:
            w.line(d, "f = < f %s %s > ;" % (rng.choice("+-*/"), rng.choice(FLOATS + ["gf0"])))
        elif r < 0.50:
            w.line(d, "d = < d %s %s > ;" % (rng.choice("+-*"), rng.choice(DFLOATS + ["gd0"])))
        elif r < 0.53:
            w.line(d, "f = %s ;" % rng.choice(FLOATS))
        elif r < 0.58:
            w.line(d, "%s %s ;" % (rng.choice(["+=", "-="]), rng.choice(["k", "n", "gi1"])))
        elif r < 0.64:
            w.line(d, "%s ;" % self.call_args(rng.randrange(self.funcs), in_func))
        elif r < 0.72:
            k = rng.randrange(self.funcs)
            target = KINDS[k % len(KINDS)][2]
            if target is None:
                w.line(d, "%s ;" % self.call_args(k, in_func))
            else:
                w.line(d, "%s = %s ;" % (target, self.call_args(k, in_func)))
        elif r < 0.76:
            w.line(d, "show ( %s ) ;" % self.int_expr(in_func, 1))
        elif r < 0.79:
            w.line(d, "%s = %s ;" % (rng.choice(self.globals_int), self.int_expr(in_func, 1)))
        elif r < 0.82:
            w.line(d, "c = \"%s\" ;" % rng.choice("ABCxyz"))
        elif r < 0.84:
            w.line(d, "asm nop ;")
        elif in_loop and r < 0.87:
            w.line(d, "if %s {" % self.condition(in_func))
            w.line(d + 1, rng.choice(["break ;", "continue ;"]))
            w.line(d, "}")
            return 3
        else:
            w.line(d, "k = %d ;" % rng.randint(-50, 50))
        return 1

    def block(self, d, in_func, in_loop, budget):
        """Statements up to the budget; compound ones nest at most three levels deep."""
        used = 0
        while used < budget:
            left = budget - used
            r = self.rng.random()
            if self.straight or d >= 4 or left < 8 or r < 0.55:
                used += self.simple(d, in_func, in_loop)
            else:
                used += self.compound(d, in_func, in_loop, min(left, self.rng.randint(8, 30)))
            if self.rng.random() < 0.03:
                self.w.comment(d, "step %d" % self.w.statements)
        return used

    def compound(self, d, in_func, in_loop, budget):
        w, rng = self.w, self.rng
        inner = budget - 2
        r = rng.random()
        if r < 0.25:
            w.line(d, "if %s {" % self.conditions(in_func))
            used = self.block(d + 1, in_func, in_loop, inner)
            w.line(d, "}")
            return used + 2
        if r < 0.40:
            # if chain: branches with conditions, then one without
            w.line(d, "if {")
            used = 2
            branches = rng.randint(1, 3)
            share = max(1, (inner - 2 * (branches + 1)) // (branches + 1))
            for _ in range(branches):
                w.line(d + 1, "%s {" % self.conditions(in_func))
                used += self.block(d + 2, in_func, in_loop, share) + 2
                w.line(d + 1, "}")
            w.line(d + 1, "( none ) {")
            used += self.block(d + 2, in_func, in_loop, share) + 2
            w.line(d + 1, "}")
            w.line(d, "}")
            return used
        if r < 0.60:
            w.line(d, "k = 0 ;")
            w.line(d, "while ( k << %d ) %s{" % (rng.randint(2, 20),
                                                 "& %s " % self.condition(in_func) if rng.random() < 0.3 else ""))
            w.line(d + 1, "+= k ;")
            used = self.block(d + 1, in_func, True, inner - 3)
            w.line(d, "}")
            return used + 5
        if r < 0.80:
            w.line(d, "for ( k = 0 , k << LIMIT , += k ) {")
            used = self.block(d + 1, in_func, True, inner)
            w.line(d, "}")
            return used + 2
        if r < 0.92:
            w.line(d, "k = %d ;" % rng.randint(2, 20))
            w.line(d, "dowhile ( k >> 0 ) {")
            w.line(d + 1, "-= k ;")
            used = self.block(d + 1, in_func, True, inner - 2)
            w.line(d, "}")
            return used + 4
        w.line(d, "if ( none ) {")
        used = self.block(d + 1, in_func, in_loop, inner)
        w.line(d, "}")
        return used + 2

    # ---- the program

    def locals(self, d, in_func):
        w = self.w
        w.line(d, "int a = 5 ;")
        w.line(d, "int b = %s ;" % ("< p2 + 1 >" if in_func else "< a * 3 >"))
        w.line(d, "int k ;")
        w.line(d, "lint n = 100000 ;")
        w.line(d, "float f = 1.5 ;")
        w.line(d, "dfloat d = 0.25 ;")
        w.line(d, "char c = \"A\" ;")
        return 7

    def run(self):
        w, rng = self.w, self.rng
        w.comment(0, "Generated program: statement stream, seed and size in the file name.")
        w.line(0, "const LIMIT = 10 ;")
        for i, g in enumerate(self.globals_int):
            w.line(0, "int %s = %d ;" % (g, i))
        w.line(0, "lint gl0 = 70000 ;")
        w.line(0, "float gf0 = 2.5 ;")
        w.line(0, "dfloat gd0 = 1.25 ;")
        w.line(0, "char gc[] = \"Hi|n\" ;")
        w.line(0, "_import none show ( int v ) ;")
        for k in range(self.funcs):
            ret, first, _ = KINDS[k % len(KINDS)]
            w.line(0, "%s %s ( %s p1 , int p2 ) ;" % (ret, self.fname(k), first))
        fixed = w.statements
        per_func = max(1, (self.n - fixed - 40) // (self.funcs + 1))
        for k in range(self.funcs):
            ret, first, value = KINDS[k % len(KINDS)]
            w.line(0, "%s %s ( %s p1 , int p2 ) {" % (ret, self.fname(k), first))
            self.locals(1, True)
            self.block(1, True, False, max(1, per_func - 10))
            if ret == "int":
                w.line(1, "return < a + p1 > ;")
            elif ret == "lint":
                w.line(1, "return < n + p1 > ;")
            elif ret == "float":
                w.line(1, "return < f * p1 > ;")
            w.line(0, "}")
        w.line(0, "none START ( ) {")
        self.locals(1, False)
        w.line(1, "point q = 0B800:0000h ;")
        w.line(1, "label restart ;")
        self.block(1, False, False, max(1, self.n - w.statements - 3))
        if self.straight:
            w.line(1, "jump restart ;")
        else:
            w.line(1, "if ( q != 0B800:0000h ) {")
            w.line(2, "jump restart ;")
            w.line(1, "}")
        w.line(0, "}")


class NamesGen:
    def __init__(self, w, rng, n):
        self.w = w
        self.rng = rng
        self.globals = max(1, n // 2)
        self.funcs = max(1, n - self.globals)

    def g(self):
        return "v%d" % self.rng.randrange(self.globals)

    def run(self):
        w, rng = self.w, self.rng
        w.comment(0, "Generated program: many names.")
        for i in range(self.globals):
            if i % 4 == 0:
                w.line(0, "int v%d = %d ;" % (i, i % 1000))
            else:
                w.line(0, "int v%d ;" % i)
        for k in range(self.funcs):
            w.line(0, "int h%d ( int x ) ;" % k)
        for k in range(self.funcs):
            w.line(0, "int h%d ( int x ) {" % k)
            w.line(1, "%s = < %s + x > ;" % (self.g(), self.g()))
            w.line(1, "%s = < < %s * %s > - %s > ;" % (self.g(), self.g(), self.g(), self.g()))
            if k == 0:
                w.line(1, "return < x + %s > ;" % self.g())
            else:
                w.line(1, "return h%d ( %s ) ;" % (rng.randrange(k), self.g()))
            w.line(0, "}")
        w.line(0, "none START ( ) {")
        w.line(1, "int r = 0 ;")
        for _ in range(min(self.funcs, 100)):
            w.line(1, "r = h%d ( %s ) ;" % (rng.randrange(self.funcs), self.g()))
        w.line(0, "}")


def main():
    p = argparse.ArgumentParser(description="Writes large valid ZUV programs.")
    p.add_argument("kind", choices=["stream", "names"])
    p.add_argument("n", type=int, help="statements (stream) or names (names)")
    p.add_argument("-o", "--output", help="output file (default: standard output)")
    p.add_argument("--seed", type=int, default=7)
    p.add_argument("--funcs", type=int, default=64, help="functions of the stream program")
    p.add_argument("--straight", action="store_true", help="stream without if statements and loops")
    a = p.parse_args()
    if a.n < 1 or a.funcs < 1:
        p.error("N and --funcs must be at least 1")
    out = open(a.output, "w", newline="\r\n") if a.output else sys.stdout
    w = Writer(out)
    rng = random.Random(a.seed)
    if a.kind == "stream":
        StreamGen(w, rng, a.n, a.funcs, a.straight).run()
    else:
        NamesGen(w, rng, a.n).run()
    w.flush()
    if a.output:
        out.close()
    print("%s %d: %d statements" % (a.kind, a.n, w.statements), file=sys.stderr)


if __name__ == "__main__":
    main()
