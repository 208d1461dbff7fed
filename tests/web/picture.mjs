// Reads the screenshots that Chromium writes (8-bit PNG, not interlaced) and tells a drawn screen from a blank or
// unchanged one.
import { inflateSync } from 'node:zlib';

/// { width, height, channels, pixels }: the rows unfiltered, `channels` bytes a pixel.
export function DecodePng(bytes) {
  const SIGNATURE = '89504e470d0a1a0a';
  if (bytes.subarray(0, 8).toString('hex') !== SIGNATURE) throw new Error('not a PNG');
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = { 2: 3, 6: 4, 0: 1, 4: 2 }[colour];
      if (depth !== 8 || !channels || interlace) throw new Error(`PNG kind ${depth}/${colour}/${interlace}`);
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const packed = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = packed[y * (stride + 1)];
    const row = packed.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      let value = row[x];
      if (filter === 1) value += a;
      else if (filter === 2) value += b;
      else if (filter === 3) value += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + x] = value & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

/// How many distinct colours (in steps of 8 a channel) a grid of samples finds: 1 or 2 on a blank screen.
export function Colours(picture, step = 4) {
  const { width, height, channels, pixels } = picture;
  const seen = new Set();
  for (let y = 0; y < height; y += step) {
    for (let x = 0; x < width; x += step) {
      const at = (y * width + x) * channels;
      seen.add(((pixels[at] >> 3) << 10) | ((pixels[at + 1] >> 3) << 5) | (pixels[at + 2] >> 3));
    }
  }
  return seen.size;
}

/// The share of sampled pixels, 0 to 1, that differ between two pictures of one size by more than a little.
export function Difference(first, second, step = 2) {
  if (first.width !== second.width || first.height !== second.height) return 1;
  let differing = 0, samples = 0;
  for (let y = 0; y < first.height; y += step) {
    for (let x = 0; x < first.width; x += step) {
      const at = (y * first.width + x) * first.channels;
      const delta = Math.abs(first.pixels[at] - second.pixels[at]) + Math.abs(first.pixels[at + 1] - second.pixels[at + 1]) +
        Math.abs(first.pixels[at + 2] - second.pixels[at + 2]);
      differing += delta > 24;
      ++samples;
    }
  }
  return differing / samples;
}
