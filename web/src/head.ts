// The page's first script, inline in its head.
import { boot, type Boot } from './boot.js';

(window as { tablorBoot?: Boot }).tablorBoot = boot();
