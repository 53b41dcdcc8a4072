"""Reads pattern files as genome-locate reads them, splits them into chunks, and merges the
per-job outputs of the workflow into the bytes one genome-locate run over all inputs writes."""

import collections
import gzip
import os

_SPACE = b" \t\n\v\f\r"


class InputError(Exception):
    """A file the workflow cannot use; the message names the file."""


def _open_bytes(path):
    """Returns the bytes of `path`, decompressed when it is gzip."""
    with open(path, "rb") as handle:
        data = handle.read()
    if data[:2] == b"\x1f\x8b":
        try:
            return gzip.decompress(data)
        except (OSError, EOFError, ValueError) as error:
            raise InputError(f"{path}: truncated or corrupt gzip stream ({error})") from None
    return data


class _Stream:
    """kseq's record reader over bytes, step for step, so that names, comments and sequences
    come out exactly as genome-locate's reader gives them."""

    def __init__(self, data):
        self.data = data
        self.pos = 0
        self.last = 0

    def getc(self):
        if self.pos >= len(self.data):
            return -1
        self.pos += 1
        return self.data[self.pos - 1]

    def getuntil(self, line, prefix=b""):
        """Reads up to the next new line (`line`) or white space; returns (text, delimiter),
        or (None, 0) at the end of the data. A line loses one trailing carriage return."""
        if self.pos >= len(self.data):
            return None, 0
        if line:
            end = self.data.find(b"\n", self.pos)
        else:
            end = next((i for i in range(self.pos, len(self.data)) if self.data[i] in _SPACE), -1)
        delimiter = 0
        if end == -1:
            end = len(self.data)
        else:
            delimiter = self.data[end]
        text = prefix + self.data[self.pos : end]
        self.pos = min(end + 1, len(self.data))
        if line and len(text) > 1 and text[-1] == ord("\r"):
            text = text[:-1]
        return text, delimiter

    def read(self):
        """Returns the next record as (header, sequence), or None at the end."""
        if self.last == 0:
            c = self.getc()
            while c not in (-1, ord(">"), ord("@")):
                c = self.getc()
            if c == -1:
                return None
            self.last = c
        name, c = self.getuntil(False)
        if name is None:
            return None
        comment = b""
        if c != ord("\n"):
            comment = self.getuntil(True)[0] or b""
        sequence = b""
        c = self.getc()
        while c not in (-1, ord(">"), ord("+"), ord("@")):
            if c != ord("\n"):
                sequence += bytes([c])
                more, _ = self.getuntil(True, sequence)
                sequence = more if more is not None else sequence
            c = self.getc()
        if c in (ord(">"), ord("@")):
            self.last = c
        header = name + b" " + comment if comment else name
        if c != ord("+"):
            return header, sequence
        c = self.getc()
        while c not in (-1, ord("\n")):
            c = self.getc()
        quality = b""
        while c != -1:
            more, _ = self.getuntil(True, quality)
            if more is None:
                break
            quality = more
            if len(quality) >= len(sequence):
                break
        self.last = 0
        if c == -1 or len(quality) != len(sequence):
            raise InputError(f"FASTQ record '{name.decode(errors='replace')}' has no quality line "
                             "of its sequence's length")
        return header, sequence


def read_patterns(path):
    """Returns the patterns of a FASTA/FASTQ file (plain or gzip) as (header, sequence) pairs,
    in file order. Raises InputError, naming the file, when it cannot be read, is neither FASTA
    nor FASTQ, holds no patterns or an empty one."""
    try:
        data = _open_bytes(path)
    except OSError as error:
        raise InputError(f"{path}: {error.strerror}") from None
    first = data.lstrip(b" \t\r\n")[:1]
    if first and first not in (b">", b"@"):
        raise InputError(f"{path}: neither FASTA nor FASTQ")
    stream = _Stream(data)
    patterns = []
    try:
        while (record := stream.read()) is not None:
            if not record[1]:
                raise InputError(f"pattern '{record[0].decode(errors='replace')}' is empty")
            patterns.append(record)
    except InputError as error:
        raise InputError(f"{path}: {error}") from None
    if not patterns:
        raise InputError(f"{path}: holds no patterns")
    return patterns


def chunk_bounds(count, chunks):
    """Returns the [first, end) pattern index ranges of `chunks` contiguous chunks of `count`
    patterns, as even as they come, in order."""
    return [(count * i // chunks, count * (i + 1) // chunks) for i in range(chunks)]


def write_pattern_chunks(path, outputs):
    """Splits the patterns of `path` into len(outputs) contiguous chunks, each written as FASTA
    (one line a sequence) that reads back as the same headers and sequences."""
    patterns = read_patterns(path)
    for (first, end), output in zip(chunk_bounds(len(patterns), len(outputs)), outputs):
        with open(output, "wb") as handle:
            for header, sequence in patterns[first:end]:
                handle.write(b">" + header + b"\n" + sequence + b"\n")


def _runs(path, has_header):
    """Yields the rows of one job's output as (seqID, rows) runs of consecutive rows that share
    their first column."""
    with open(path, "rb") as handle:
        if has_header:
            handle.readline()
        current, rows = None, []
        for row in handle:
            seq_id = row.split(b"\t", 1)[0]
            if rows and seq_id != current:
                yield current, rows
                rows = []
            current = seq_id
            rows.append(row)
        if rows:
            yield current, rows


def merge_genome(parts, records, out, has_header):
    """Writes the rows of one genome's jobs, one per pattern chunk in chunk order, as one run
    over all patterns writes them: record by record, and within a record chunk by chunk.
    `records` lists the genome's record IDs in file order (only needed with several chunks).
    Raises InputError when records sharing an ID have rows, which cannot be told apart."""
    if len(parts) == 1:
        for _, rows in _runs(parts[0], has_header):
            out.writelines(rows)
        return
    with open(records, "rb") as handle:
        ids = [line.rstrip(b"\n") for line in handle]
    repeated = {seq_id for seq_id, count in collections.Counter(ids).items() if count > 1}
    streams = [_runs(part, has_header) for part in parts]
    heads = [next(stream, None) for stream in streams]
    for seq_id in ids:
        for i, stream in enumerate(streams):
            if heads[i] is not None and heads[i][0] == seq_id:
                if seq_id in repeated:
                    raise InputError(
                        f"{os.path.basename(records)}: several records are named "
                        f"'{seq_id.decode(errors='replace')}', so the rows of different pattern "
                        "chunks cannot be put in order; set pattern_chunks to 1")
                out.writelines(heads[i][1])
                heads[i] = next(stream, None)
    for i, head in enumerate(heads):
        if head is not None:
            raise InputError(f"{parts[i]}: rows of record '{head[0].decode(errors='replace')}' "
                             "are out of the genome's record order")


def merge(genome_parts, records, output, has_header):
    """Writes `output`: the header of the first part (TSV), then for each genome in order its
    merged rows. `genome_parts` holds, per genome, its parts in chunk order; `records` the
    matching record-ID lists (None with one chunk)."""
    with open(output, "wb") as out:
        if has_header:
            with open(genome_parts[0][0], "rb") as first:
                out.write(first.readline())
        for parts, ids in zip(genome_parts, records):
            merge_genome(parts, ids, out, has_header)
