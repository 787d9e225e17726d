"""The save file's scrambling: the JSON text as UTF-16 units, each XORed with the next letter of
the save key (EncryptionSystem). The same operation scrambles and unscrambles."""

KEY = "QingLong"


def scramble(text, key=KEY):
    data = text.encode("utf-16-le", "surrogatepass")
    units = [int.from_bytes(data[i:i + 2], "little") ^ ord(key[(i // 2) % len(key)]) for i in range(0, len(data), 2)]
    return b"".join(u.to_bytes(2, "little") for u in units).decode("utf-16-le", "surrogatepass")


def read(path, key=KEY):
    with open(path, encoding="utf-8", newline="") as f:
        return scramble(f.read(), key)


def write(path, text, key=KEY):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(scramble(text, key))
