// The error box and the information dialog: modal, captioned with the
// application title; each closes with its OK button, Enter or Esc, and the
// focus goes back where it was.

let open = 0;

export function isModalOpen(): boolean { return open > 0; }

function showModal(dialog: HTMLDialogElement, text: string): Promise<void> {
  const message = dialog.querySelector<HTMLElement>('.message');
  const ok = dialog.querySelector<HTMLButtonElement>('.ok');
  if (message === null || ok === null) throw new Error(`${dialog.id} lacks its message or button`);
  message.textContent = text;
  const focus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  return new Promise((resolve) => {
    const close = (): void => dialog.close();
    ok.addEventListener('click', close);
    dialog.addEventListener('close', () => {
      ok.removeEventListener('click', close);
      --open;
      focus?.focus();
      resolve();
    }, { once: true });
    ++open;
    dialog.showModal();
    ok.focus();
  });
}

export function ShowErrorBox(text: string): Promise<void> {
  return showModal(document.getElementById('ErrorBox') as HTMLDialogElement, text);
}

export function ShowInfoMessage(text: string): Promise<void> {
  return showModal(document.getElementById('InfoDialog') as HTMLDialogElement, text);
}
