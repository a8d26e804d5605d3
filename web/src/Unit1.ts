// The calculator window: its controls by the form's names, the ten event
// handlers over the engine's page logic, Enter routed to the shown page's
// compute button, and the keys between pages.
import type { Action, PageReply, TablorEngine } from '../wasm/tablor-engine.js';
import { AnnounceAnswer, AnnounceReset, AnnounceResultGrid } from './announce.js';
import { isModalOpen, ShowErrorBox, ShowInfoMessage } from './display.js';
import { Room } from './fit.js';
import { isPlainEnter, keyboardFor, showText, TStringGrid } from './grid.js';
import { watchTips } from './tip.js';
import { TUpDown } from './updown.js';

function byId<T extends HTMLElement>(id: string): T {
  const element = document.getElementById(id);
  if (element === null) throw new Error(`the page has no control ${id}`);
  return element as T;
}

export class TForm1 {
  private readonly engine: TablorEngine;
  readonly PageControl1 = byId('PageControl1');
  readonly tabs = [byId('tab1'), byId('tab2'), byId('tab3'), byId('tab4')];
  readonly pages = [byId('TabSheet1'), byId('TabSheet2'), byId('TabSheet3'), byId('TabSheet4')];
  readonly A1: TStringGrid;
  readonly A2: TStringGrid;
  readonly A3: TStringGrid;
  readonly O: TStringGrid;
  readonly M1: TStringGrid;
  readonly M2: TStringGrid;
  readonly BitBtn1 = byId<HTMLButtonElement>('BitBtn1');
  readonly BitBtn2 = byId<HTMLButtonElement>('BitBtn2');
  readonly BitBtn3 = byId<HTMLButtonElement>('BitBtn3');
  readonly BitBtn4 = byId<HTMLButtonElement>('BitBtn4');
  readonly BitBtn5 = byId<HTMLButtonElement>('BitBtn5');
  readonly Edit1 = byId<HTMLInputElement>('Edit1');
  readonly UpDown1: TUpDown;
  readonly UpDown2: TUpDown;
  readonly UpDown3: TUpDown;
  readonly N2 = byId<HTMLButtonElement>('N2');
  readonly RichEdit1 = byId<HTMLTextAreaElement>('RichEdit1');
  private readonly answerRoom: Room;
  private pageIndex = 0;

  constructor(engine: TablorEngine, helpText: string, statusText: string) {
    this.engine = engine;
    const grid = (id: string): TStringGrid => new TStringGrid(byId(id), engine);
    this.A1 = grid('A1');
    this.A2 = grid('A2');
    this.A3 = grid('A3');
    this.O = grid('O');
    this.M1 = grid('M1');
    this.M2 = grid('M2');
    for (const g of [this.O, this.M1, this.M2]) g.enterComputes = true;
    this.UpDown1 = new TUpDown(byId('Edit2'), byId('UpDown1'), () => this.dispatch(() => this.UpDown1Click()));
    this.UpDown2 = new TUpDown(byId('Edit3'), byId('UpDown2'), () => this.dispatch(() => this.UpDown2Click()));
    this.UpDown3 = new TUpDown(byId('Edit4'), byId('UpDown3'), () => this.dispatch(() => this.UpDown3Click()));
    this.answerRoom = this.fitAnswerBox();
    watchTips();
    this.RichEdit1.value = helpText;
    byId('panel').textContent = statusText;
    this.bindEvents();
    this.FormCreate();
  }

  // The answer box shows its fitted text until it has the focus; then it is
  // an edit box of the whole text, selected from its end to its start so
  // that the start is in sight (a click then puts the caret where it points).
  private fitAnswerBox(): Room {
    const room = new Room(this.engine, () => [this.Edit1]);
    const frame = this.Edit1.parentElement as HTMLElement;
    keyboardFor(this.Edit1, true);
    let pointed = false;
    this.Edit1.addEventListener('mousedown', () => { pointed = document.activeElement !== this.Edit1; });
    this.Edit1.addEventListener('focus', () => {
      frame.classList.add('editing');
      if (!pointed) {
        this.Edit1.setSelectionRange(0, this.Edit1.value.length, 'backward');
        this.Edit1.scrollLeft = 0;
      }
      pointed = false;
    });
    this.Edit1.addEventListener('blur', () => {
      frame.classList.remove('editing');
      room.show(this.Edit1);
    });
    room.observe(this.Edit1);
    room.show(this.Edit1);
    return room;
  }

  private setAnswer(text: string): void {
    showText(this.Edit1, text);
    this.answerRoom.show(this.Edit1);
  }

  private bindEvents(): void {
    const click = (button: HTMLButtonElement, handler: () => Promise<void> | void): void => {
      button.addEventListener('click', () => this.dispatch(handler));
    };
    click(this.N2, () => this.N2Click());
    click(this.BitBtn1, () => this.BitBtn1Click());
    click(this.BitBtn2, () => this.BitBtn2Click());
    click(this.BitBtn3, () => this.BitBtn3Click());
    click(this.BitBtn4, () => this.BitBtn4Click());
    click(this.BitBtn5, () => this.BitBtn5Click());
    this.tabs.forEach((tab, i) => {
      // The click focuses the tab itself, as a pointer does: no focus ring.
      tab.addEventListener('mousedown', (e) => { if (e.button === 0) this.showPage(i, false); });
      tab.addEventListener('keydown', (e) => this.onTabKey(e, i));
    });
    document.addEventListener('keydown', (e) => this.onWindowKey(e));
  }

  // One handler at a time, none while a box is open.
  private dispatch(handler: () => Promise<void> | void): void {
    if (isModalOpen()) return;
    void handler();
  }

  // ---- pages and keys ----

  private readonly firstControls = (): HTMLElement[] => [
    this.A1.element, this.O.element, this.M1.element, this.RichEdit1,
  ];

  showPage(index: number, focusTab: boolean): void {
    const leaving = this.pages[this.pageIndex];
    const focusOnTab = this.tabs.includes(document.activeElement as HTMLElement);
    const focusOnPage = leaving.contains(document.activeElement);
    this.pageIndex = index;
    this.tabs.forEach((tab, i) => {
      tab.setAttribute('aria-selected', String(i === index));
      tab.tabIndex = i === index ? 0 : -1;
    });
    this.pages.forEach((page, i) => { page.hidden = i !== index; });
    if (focusTab || focusOnTab) this.tabs[index].focus();
    else if (focusOnPage) this.focusFirstControl(index);
  }

  private focusFirstControl(index: number): void {
    const first = this.firstControls()[index];
    const grid = [this.A1, this.O, this.M1].find((g) => g.element === first);
    if (grid !== undefined) grid.focus();
    else first.focus();
  }

  private stepPage(forward: boolean): void {
    this.showPage((this.pageIndex + (forward ? 1 : this.pages.length - 1)) % this.pages.length, false);
  }

  private onTabKey(e: KeyboardEvent, i: number): void {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
    const count = this.tabs.length;
    const next: Record<string, number> = { ArrowLeft: (i + count - 1) % count, ArrowRight: (i + 1) % count, Home: 0, End: count - 1 };
    if (next[e.key] === undefined) return;
    e.preventDefault();
    this.showPage(next[e.key], true);
  }

  private onWindowKey(e: KeyboardEvent): void {
    if (isModalOpen()) return;
    const focus = document.activeElement;
    const inPages = focus === document.body || focus === null || this.PageControl1.contains(focus);
    // Ctrl+Tab where the browser leaves it to the page (an installed app
    // window), and Alt+PageDown / Alt+PageUp everywhere.
    const ctrlTab = e.key === 'Tab' && e.ctrlKey && !e.altKey && !e.metaKey;
    const altPage = (e.key === 'PageDown' || e.key === 'PageUp') && e.altKey && !e.ctrlKey && !e.metaKey;
    if ((ctrlTab || altPage) && inPages) {
      e.preventDefault();
      this.stepPage(ctrlTab ? !e.shiftKey : e.key === 'PageDown');
      return;
    }
    if (e.key === 'F10' && !e.altKey && !e.ctrlKey && !e.metaKey && !e.shiftKey) {
      e.preventDefault();
      this.N2.focus();
      return;
    }
    if (!isPlainEnter(e) || e.defaultPrevented || !inPages) return;
    // A button takes Enter itself, the help text makes a new line with it.
    if (focus instanceof HTMLButtonElement || focus instanceof HTMLTextAreaElement) return;
    const button = [null, this.BitBtn4, this.BitBtn5, null][this.pageIndex];
    if (button === null) return;
    e.preventDefault();
    button.click();
  }

  // ---- the event handlers ----

  private async showReply(reply: PageReply, grid: TStringGrid | null): Promise<boolean> {
    if (reply.info !== '') await ShowInfoMessage(reply.info);
    if (grid !== null) for (const w of reply.writes) grid.setCell(w.col, w.row, w.text);
    if (reply.answer !== '') this.setAnswer(reply.answer);
    if (reply.error === '') return true;
    await ShowErrorBox(reply.error);
    return false;
  }

  private async arithmetic(action: Action): Promise<void> {
    const reply = this.engine.run(action, this.UpDown1.text, this.A1.rows(), this.A2.rows());
    if (await this.showReply(reply, this.A3)) AnnounceResultGrid(this.A3);
  }

  private async resize(spinner: TUpDown, grids: TStringGrid[]): Promise<void> {
    const reply = this.engine.run('reset', spinner.text, [], []);
    if (reply.error !== '') {
      await ShowErrorBox(reply.error);
      return;
    }
    for (const g of grids) g.setColCount(reply.order);
    for (const g of grids) g.setRowCount(reply.order);
    for (const w of reply.writes) for (const g of grids) g.setCell(w.col, w.row, w.text);
    AnnounceReset(grids[0]);
  }

  N2Click(): void { window.close(); }

  BitBtn1Click(): Promise<void> { return this.arithmetic('add'); }
  BitBtn2Click(): Promise<void> { return this.arithmetic('subtract'); }
  BitBtn3Click(): Promise<void> { return this.arithmetic('multiply'); }

  async BitBtn4Click(): Promise<void> {
    const reply = this.engine.run('determinant', this.UpDown2.text, this.O.rows(), []);
    if (await this.showReply(reply, null)) AnnounceAnswer(this.Edit1);
  }

  async BitBtn5Click(): Promise<void> {
    const reply = this.engine.run('inverse', this.UpDown3.text, this.M1.rows(), []);
    if (await this.showReply(reply, this.M2)) AnnounceResultGrid(this.M2);
  }

  UpDown1Click(): Promise<void> { return this.resize(this.UpDown1, [this.A1, this.A2, this.A3]); }
  UpDown2Click(): Promise<void> { return this.resize(this.UpDown2, [this.O]); }
  UpDown3Click(): Promise<void> { return this.resize(this.UpDown3, [this.M1, this.M2]); }

  FormCreate(): void {
    for (let c = 0; c < 2; ++c) {
      for (let r = 0; r < 2; ++r) {
        for (const g of [this.A1, this.A2, this.A3, this.M1, this.M2, this.O]) g.setCell(c, r, '0');
      }
    }
  }
}
